#pragma once
// What the fuzz targets share: reading values from the fuzzer's bytes, and a
// failure that stops the fuzzer with a message.
#include <QString>
#include <cstddef>
#include <cstdint>
#include <cstring>

class QWidget;

namespace fuzzing {

class Bytes {
public:
    Bytes(const uint8_t* data, size_t size) : data_(data), left_(size) {}
    bool empty() const { return left_ == 0; }
    uint8_t byte() {
        if (!left_) return 0;
        --left_;
        return *data_++;
    }
    double number() {
        uint64_t bits = 0;
        for (int i = 0; i < 8; ++i) bits = (bits << 8) | byte();
        double value;
        std::memcpy(&value, &bits, sizeof value);
        return value;
    }
    QString rest() {
        QString text = QString::fromLatin1(reinterpret_cast<const char*>(data_), qsizetype(left_));
        left_ = 0;
        return text;
    }

private:
    const uint8_t* data_;
    size_t left_;
};

[[noreturn]] void fail(const QString& what);

// One key into a text field as the pupil types it: a code below 200 is a
// character of `printable`, any other an editing key (Backspace, Delete, the
// arrows, Home, End; its three lowest bits choose), with Shift, which
// selects, when its bit of value 8 (bit 3) is set.
void typeKey(QWidget* field, uint8_t code, const QString& printable);

// A QApplication on the offscreen platform, made once; its windows take no
// expose from the window system, so that none is ever painted.
void ensureApplication();

// What Qt has posted since the last input (updates, layouts, deferred
// deletes) and what the window system has queued (windows shown, moved,
// activated, exposed) delivered, as an event loop would between the pupil's
// actions; timers do not run. A window shown becomes the active one, so that
// a field given the focus gets its GotFocus and the field before it its
// LostFocus, as in the program. No event loop runs here: the queues would
// only grow, and every object destroyed searches all of the posted one, so
// that each input would run slower than the one before. The windows are
// never painted: ensureApplication's application drops every expose.
void deliverPendingEvents();

}  // namespace fuzzing
