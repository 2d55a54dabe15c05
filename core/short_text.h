// ShortText<N>: an owning text of at most N (<= 255) 8-bit characters that cuts on
// overflow, as the system stores texts. ShortTextBase is the capacity-free base that
// functions take, so they need no template on N.
#pragma once

#include <cstddef>
#include <cstdint>

#include "core/text_view.h"

class ShortTextBase {
public:
    ShortTextBase(const ShortTextBase&) = delete;

    uint8_t Length() const { return length_; }
    uint8_t Capacity() const { return capacity_; }
    bool IsEmpty() const { return length_ == 0; }
    bool IsFull() const { return length_ == capacity_; }
    const char* Data() const { return characters_; }
    char* MutableData() { return characters_; }
    char operator[](uint8_t index) const { return characters_[index]; }
    char Last() const { return length_ == 0 ? '\0' : characters_[length_ - 1]; }
    TextView View() const { return TextView(characters_, length_); }
    operator TextView() const { return View(); }
    bool Equals(TextView other) const { return View().Equals(other); }

    void Clear() { length_ = 0; }
    // Characters past the capacity are dropped.
    void Append(char character) {
        // The length kept in a register: a byte stored through the pointer could be the
        // length itself to the compiler.
        uint8_t length = length_;
        if (length >= capacity_) return;
        characters_[length] = character;
        length_ = static_cast<uint8_t>(length + 1);
    }
    void Append(TextView text) {
        // Counted once: a byte stored through the pointer could be the length itself
        // to the compiler, which would reload it for every character.
        uint8_t room = static_cast<uint8_t>(capacity_ - length_);
        uint8_t count = text.Length() < room ? text.Length() : room;
        char* end = characters_ + length_;
        for (uint8_t i = 0; i < count; ++i) end[i] = text[i];
        length_ = static_cast<uint8_t>(length_ + count);
    }
    ShortTextBase& operator=(TextView text) {
        Assign(text);
        return *this;
    }
    ShortTextBase& operator=(const ShortTextBase& other) {
        Assign(other.View());
        return *this;
    }
    void Assign(TextView text) {
        // The source may be a view into this text itself: copy forwards, then cut.
        uint8_t count = text.Length() < capacity_ ? text.Length() : capacity_;
        for (uint8_t i = 0; i < count; ++i) characters_[i] = text[i];
        length_ = count;
    }
    void RemoveLast() {
        if (length_ > 0) --length_;
    }
    // Only ever shortens.
    void Truncate(uint8_t length) {
        if (length < length_) length_ = length;
    }
    // Sets the length after the caller filled MutableData(); cut at the capacity.
    void SetLength(uint8_t length) { length_ = length < capacity_ ? length : capacity_; }

protected:
    ShortTextBase(char* characters, uint8_t capacity)
        : characters_(characters), capacity_(capacity), length_(0) {}

private:
    char* characters_;
    uint8_t capacity_;
    uint8_t length_;
};

template <uint8_t N>
class ShortText : public ShortTextBase {
public:
    static_assert(N >= 1, "a text holds at least one character");

    ShortText() : ShortTextBase(buffer_, N) {}
    ShortText(TextView text) : ShortTextBase(buffer_, N) { Assign(text); }
    template <size_t M>
    ShortText(const char (&literal)[M]) : ShortTextBase(buffer_, N) { Assign(TextView(literal)); }
    ShortText(const ShortText& other) : ShortTextBase(buffer_, N) { Assign(other.View()); }
    ShortText(const ShortTextBase& other) : ShortTextBase(buffer_, N) { Assign(other.View()); }
    ShortText& operator=(const ShortText& other) {
        Assign(other.View());
        return *this;
    }
    ShortText& operator=(const ShortTextBase& other) {
        Assign(other.View());
        return *this;
    }
    ShortText& operator=(TextView text) {
        Assign(text);
        return *this;
    }

private:
    char buffer_[N];
};

// The texts most of the system passes around.
using Text255 = ShortText<255>;
