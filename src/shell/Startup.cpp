#include "shell/Startup.h"

#include <QApplication>
#include <cstdio>

namespace shell {

int Main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    std::puts("Tandrel: no window yet.");
    return 0;
}

}  // namespace shell
