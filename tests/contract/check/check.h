// A check harness of our own that needs no standard library, so that the same test
// sources build for every backend: tests register themselves, a failing check names
// its test, the label of the table case it was in and its source line.
#pragma once

#include <cstdint>
#include <type_traits>

#include "core/short_text.h"
#include "core/text_view.h"

namespace check {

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

// A value as a failure line shows it.
using Shown = ShortText<40>;
Shown Show(bool value);
Shown Show(int32_t value);
Shown Show(uint32_t value);
Shown Show(TextView value);
Shown Show(const ShortTextBase& value);
Shown Show(const char* value);
// Any other integer or enumeration, by its sign.
template <typename Integer>
    requires(std::is_integral_v<Integer> || std::is_enum_v<Integer>)
Shown Show(Integer value) {
    if (Integer(-1) < Integer(0)) return Show(static_cast<int32_t>(value));
    return Show(static_cast<uint32_t>(value));
}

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
bool Record(bool passed, const char* expression, const char* file, int line);
bool RecordValues(bool passed, const char* expression, const Shown& left, const Shown& right, const char* file,
                  int line);

template <typename Left, typename Right>
bool RecordEqual(const Left& left, const Right& right, bool wanted, const char* expression, const char* file,
                 int line) {
    bool equal = left == right;
    if (equal == wanted) return Record(true, expression, file, line);
    return RecordValues(false, expression, Show(left), Show(right), file, line);
}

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

#define CHECK(condition) check::Record(static_cast<bool>(condition), #condition, __FILE__, __LINE__)
#define CHECK_EQ(left, right) check::RecordEqual((left), (right), true, #left " == " #right, __FILE__, __LINE__)
#define CHECK_NE(left, right) check::RecordEqual((left), (right), false, #left " != " #right, __FILE__, __LINE__)
// As CHECK and CHECK_EQ, and the test (or the void helper) returns when they fail.
#define REQUIRE(condition) \
    if (!CHECK(condition)) return
#define REQUIRE_EQ(left, right) \
    if (!CHECK_EQ(left, right)) return
// The checks up to the end of the enclosing block carry `label`.
#define CASE_LABEL(label) check::CaseLabel CHECK_JOIN(case_label_, __LINE__)(label)
