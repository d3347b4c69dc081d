#pragma once
// Page graphics that print nothing but keep every call, for tests: each text
// with the font, size, style and colour in force, its position, wrap width
// and page. The record outlives the graphics, which the report releases.
#include "platform/printing.h"

#include <stdexcept>
#include <vector>

namespace platform {

struct DrawnText {
    QString font;
    int size = 0;
    bool bold = false;
    bool italic = false;
    QColor color;
    QString text;
    int x = 0;
    int y = 0;
    int wrap = 0;
    int page = 1;
};

struct PrintRecord {
    std::vector<DrawnText> texts;
    int pages = 0;          // pages begun; 0 until the graphics is made
    bool released = false;
    // More pages than this throw PageLimitReached, so that a report that
    // would never end fails its test at once instead of running on.
    int pageLimit = 1000;
};

struct PageLimitReached : std::runtime_error {
    PageLimitReached() : std::runtime_error("the report went on past the page limit") {}
};

// The width of a text in a font, size and style, in points.
using TextMeasure = std::function<double(const QString& text, const QString& font, int size, bool bold, bool italic)>;

class RecordingGraphics final : public PageGraphics {
public:
    enum class Failure { None, AtStart, AtEnd };

    // A printable page of width x height points; widths are measured by
    // `measure`, or like a high-resolution printer when none is given.
    RecordingGraphics(std::shared_ptr<PrintRecord> record, int width, int height, TextMeasure measure = {},
                      Failure failure = Failure::None);

    int Width() const override { return width_; }
    int Height() const override { return height_; }
    void DrawString(const QString& text, int x, int y, int wrapWidth = 0) override;
    double StringWidth(const QString& text) const override;
    void NextPage() override;
    bool Failed() const override { return failure_ == Failure::AtStart; }
    bool Release() override;

private:
    std::shared_ptr<PrintRecord> record_;
    int width_;
    int height_;
    TextMeasure measure_;
    Failure failure_;
};

}  // namespace platform
