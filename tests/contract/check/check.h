// A check harness of our own that needs no standard library, so that the same test
// sources build for every backend: tests register themselves, a failing check names
// its test, the label of the table case it was in and its source line.
#pragma once

#include <cstdint>
#include <type_traits>

#include "core/short_text.h"
#include "core/text_view.h"

namespace check {

// A NUL-terminated text of at most 255 characters.
TextView ViewOf(const char* text);

using TestBody = void (*)();

struct Test {
    const char* suite;
    const char* name;
    TestBody body;
    Test* next;
};

// Adds a test at the end of the run's list; TEST's static object calls it.
struct Registration {
    explicit Registration(Test& test);
};

// Where a check stands in the source, made once per check so that a check site passes
// one address: the 16-bit DOS build must fit its code into one segment.
struct Site {
    const char* expression;
    const char* file;
    uint16_t line;
    bool wanted;  // CHECK_EQ: equal; CHECK_NE: not
};

// Any integer or enumeration as compared and shown: its bits and its sign.
struct Number {
    uint32_t bits;
    bool negative;
};
template <typename Integer>
    requires(std::is_integral_v<Integer> || std::is_enum_v<Integer>)
Number Value(Integer value) {
    bool negative = Integer(-1) < Integer(0) && static_cast<int32_t>(value) < 0;
    return Number{static_cast<uint32_t>(value), negative};
}
inline TextView Value(TextView value) { return value; }
inline TextView Value(const ShortTextBase& value) { return value.View(); }
TextView Value(const char* value);

// The labels in scope, outermost first, joined by "/".
Text255 CaseLabels();

// The label the checks of a table case carry while it is in scope; they nest.
class CaseLabel {
public:
    explicit CaseLabel(TextView label);
    explicit CaseLabel(const char* label);
    ~CaseLabel();

private:
    CaseLabel* outer_;
    Text255 label_;
    friend Text255 CaseLabels();
};

// Counts one check; a failure writes its line. The result is whether it passed.
bool Record(bool passed, const Site& site);
bool RecordEqual(const Number& left, const Number& right, const Site& site);
bool RecordEqual(const TextView& left, const TextView& right, const Site& site);

// The test being run skips the rest of its body: the backend cannot give what it
// checks. The reason names the backend's gap.
void Skip(const char* reason);

// Where the harness writes its lines: each runner gives its own.
using LineSink = void (*)(TextView line);
// Hooks run around every test (the backend made fresh and forgotten).
struct Fixture {
    void (*before)();
    void (*after)();
};
// Runs every registered test whose "Suite.Name" contains `filter` (empty: all); writes
// each failure, then one line with the counts. The result is the number of failed
// checks.
uint32_t RunAll(LineSink sink, Fixture fixture, TextView filter = TextView());

}  // namespace check

#define CHECK_JOIN2(a, b) a##b
#define CHECK_JOIN(a, b) CHECK_JOIN2(a, b)

#define TEST(suite, name)                                                                          \
    static void suite##_##name();                                                                 \
    static check::Test suite##_##name##_test{#suite, #name, suite##_##name, nullptr};              \
    static check::Registration suite##_##name##_registration(suite##_##name##_test);               \
    static void suite##_##name()

#define CHECK_SITE(expression, wanted)                                                  \
    []() -> const check::Site& {                                                        \
        static constexpr check::Site site{expression, __FILE__, __LINE__, wanted};       \
        return site;                                                                    \
    }()
#define CHECK(condition) check::Record(static_cast<bool>(condition), CHECK_SITE(#condition, true))
#define CHECK_EQ(left, right) \
    check::RecordEqual(check::Value(left), check::Value(right), CHECK_SITE(#left " == " #right, true))
#define CHECK_NE(left, right) \
    check::RecordEqual(check::Value(left), check::Value(right), CHECK_SITE(#left " != " #right, false))
// As CHECK and CHECK_EQ, and the test (or the void helper) returns when they fail.
#define REQUIRE(condition) \
    if (!CHECK(condition)) return
#define REQUIRE_EQ(left, right) \
    if (!CHECK_EQ(left, right)) return
// The checks up to the end of the enclosing block carry `label`.
#define CASE_LABEL(label) check::CaseLabel CHECK_JOIN(case_label_, __LINE__)(label)
