// TextView: a non-owning view of at most 255 8-bit characters. It does not own its
// bytes; it must not outlive the text it points into.
#pragma once

#include <cstddef>
#include <cstdint>

class TextView {
public:
    constexpr TextView() : characters_(""), length_(0) {}
    constexpr TextView(const char* characters, uint8_t length)
        : characters_(characters), length_(length) {}
    // From a string literal; literals longer than 255 characters do not compile.
    template <size_t N>
    constexpr TextView(const char (&literal)[N])
        : characters_(literal), length_(static_cast<uint8_t>(N - 1)) {
        static_assert(N - 1 <= 255, "a text holds at most 255 characters");
    }

    constexpr uint8_t Length() const { return length_; }
    constexpr bool IsEmpty() const { return length_ == 0; }
    constexpr const char* Data() const { return characters_; }
    constexpr char operator[](uint8_t index) const { return characters_[index]; }
    constexpr char Last() const { return length_ == 0 ? '\0' : characters_[length_ - 1]; }

    // The characters from `start` on, at most `count` of them; cut at the end.
    constexpr TextView Slice(uint8_t start, uint8_t count = 255) const {
        if (start >= length_) return TextView(characters_ + length_, 0);
        uint8_t available = static_cast<uint8_t>(length_ - start);
        return TextView(characters_ + start, count < available ? count : available);
    }

    constexpr bool Equals(TextView other) const {
        if (other.length_ != length_) return false;
        for (uint8_t i = 0; i < length_; ++i)
            if (characters_[i] != other.characters_[i]) return false;
        return true;
    }
    constexpr bool Contains(char character) const { return Find(character) >= 0; }
    // Index of the first `character`, or -1.
    constexpr int16_t Find(char character) const {
        for (uint8_t i = 0; i < length_; ++i)
            if (characters_[i] == character) return i;
        return -1;
    }
    constexpr bool Contains(TextView needle) const {
        if (needle.length_ > length_) return false;
        for (uint16_t start = 0; start + needle.length_ <= length_; ++start)
            if (Slice(static_cast<uint8_t>(start), needle.length_).Equals(needle)) return true;
        return false;
    }

private:
    const char* characters_;
    uint8_t length_;
};

constexpr bool operator==(TextView left, TextView right) { return left.Equals(right); }
