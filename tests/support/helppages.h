#pragma once
// The pages of worked examples as tests look at them.
#include <QString>
#include <vector>

namespace platform {
class Window;
}

namespace helppages {

// The open page n (1 to 8), or nullptr.
platform::Window* open(int page);

// The decimal-separator overlays of page n in creation order, each with the
// text whose blank it fills: the controls whose Open event the page binds.
struct Overlay {
    QString name;
    QString over;
};
std::vector<Overlay> overlays(int page);

// The data rows "point" and "comma" of a column "separator".
void separatorRows();

}  // namespace helppages
