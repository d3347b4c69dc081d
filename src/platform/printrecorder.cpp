/*
 * Stores each DrawString in the shared PrintRecord, with the current font settings and the page it
 * falls on. Pages are counted from 1 once the graphics is made. Failure::AtStart makes Failed()
 * return true, and any setting other than None makes Release() return false.
 */
#include "platform/printrecorder.h"

namespace platform {

RecordingGraphics::RecordingGraphics(std::shared_ptr<PrintRecord> record, int width, int height, TextMeasure measure,
                                     Failure failure)
    : record_(std::move(record)), width_(width), height_(height), measure_(std::move(measure)), failure_(failure) {
    if (!measure_) measure_ = printerTextWidth;
    record_->pages = 1;
}

void RecordingGraphics::DrawString(const QString& text, int x, int y, int wrapWidth) {
    record_->texts.push_back({TextFont(), TextSize(), Bold(), Italic(), ForeColor(), text, x, y, wrapWidth, record_->pages});
}

double RecordingGraphics::StringWidth(const QString& text) const {
    return measure_(text, TextFont(), TextSize(), Bold(), Italic());
}

void RecordingGraphics::NextPage() {
    // The count rises before the check, so with a limit of 1000, the call that would begin page
    // 1001 throws.
    if (++record_->pages > record_->pageLimit) throw PageLimitReached();
}

bool RecordingGraphics::Release() {
    record_->released = true;
    return failure_ == Failure::None;
}

}  // namespace platform
