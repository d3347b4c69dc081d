// The yardstick for start-up: a plain Qt Widgets program that shows one
// window of the practice window's size with as many plain widgets.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QWidget window;
    window.resize(733, 574);
    for (int i = 0; i < 66; ++i) {
        QWidget* child = i % 3 == 0 ? static_cast<QWidget*>(new QLabel(QStringLiteral("Label"), &window))
                         : i % 3 == 1 ? static_cast<QWidget*>(new QPushButton(QStringLiteral("Button"), &window))
                                      : static_cast<QWidget*>(new QLineEdit(&window));
        child->setGeometry(10 + (i % 6) * 110, 10 + (i / 6) * 45, 100, 22);
    }
    window.show();
    return application.exec();
}
