// The harness's records: the list of tests, the labels in scope, the counts and the
// lines of failures.
#include "tests/contract/check/check.h"

#include "core/text_format.h"

namespace check {
namespace {

// Runs the registered tests one after another, counts their checks and writes a line for each
// failure. Registration objects thread the tests into one list through Test::next while static
// objects are built; RunAll then walks that list and points `running` at the current test, so that
// a failing check or a skip can name it. Labels in scope form a second chain, from the innermost
// outwards, read when a failure line is built. These globals have constant initial values, so they
// are ready before the first registration; the counters only grow.
Test* firstTest = nullptr;
Test* lastTest = nullptr;
const Test* running = nullptr;
CaseLabel* innermostLabel = nullptr;
LineSink output = nullptr;
uint32_t checks = 0;
uint32_t failures = 0;
uint32_t skipped = 0;

// "name:line" of a source path, the folders dropped.
void AppendPlace(Text255& line, const char* file, int number) {
    const char* name = file;
    for (const char* at = file; *at != '\0'; ++at)
        if (*at == '/' || *at == '\\') name = at + 1;
    line.Append(ViewOf(name));
    line.Append(':');
    line.Append(DecimalText(number).View());
}

// `running` must point at a test here; RunAll sets it before the first hook. With label "b" inside
// "a" the line starts as "FAIL Suite.Name [a/b] file.cpp:12: ", and without labels the brackets
// are left out.
Text255 FailureStart(const char* file, int number) {
    Text255 line("FAIL ");
    line.Append(ViewOf(running->suite));
    line.Append('.');
    line.Append(ViewOf(running->name));
    Text255 labels = CaseLabels();
    if (!labels.IsEmpty()) {
        line.Append(" [");
        line.Append(labels.View());
        line.Append(']');
    }
    line.Append(' ');
    AppendPlace(line, file, number);
    line.Append(": ");
    return line;
}

void Write(TextView line) {
    if (output != nullptr) output(line);
}

using Shown = ShortText<40>;

// Digits of a 32-bit number, the sign in front.
Shown Show(const Number& value) {
    // Unsigned subtraction also covers the lowest value: bits 80000000h give 2147483648, which an
    // int32_t could not hold.
    uint32_t magnitude = value.negative ? 0u - value.bits : value.bits;
    char digits[10];
    uint8_t count = 0;
    // Digits come out lowest first and are appended backwards below. Testing at the end gives zero
    // its one digit; ten places hold the largest value, 4294967295.
    do {
        digits[count++] = static_cast<char>('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    Shown shown(value.negative ? TextView("-") : TextView());
    while (count > 0) shown.Append(digits[--count]);
    return shown;
}

// Texts in quotes, cut to what a line holds.
Shown Show(TextView value) {
    Shown shown("\"");
    // Two of the 40 characters stay free for the quotes, so at most 38 of the text are shown.
    shown.Append(value.Slice(0, static_cast<uint8_t>(shown.Capacity() - 2)));
    shown.Append('"');
    return shown;
}

// Counts the check itself, so a caller takes either this way or Record, not both.
bool RecordValues(const Site& site, const Shown& left, const Shown& right) {
    ++checks;
    ++failures;
    Text255 text = FailureStart(site.file, site.line);
    text.Append(ViewOf(site.expression));
    text.Append(" (");
    text.Append(left.View());
    text.Append(" vs ");
    text.Append(right.View());
    text.Append(')');
    Write(text.View());
    return false;
}

bool Matches(const Test& test, TextView filter) {
    if (filter.IsEmpty()) return true;
    Text255 full(ViewOf(test.suite));
    full.Append('.');
    full.Append(ViewOf(test.name));
    return full.View().Contains(filter);
}

}  // namespace

// The view points into `text`, which must outlive it.
TextView ViewOf(const char* text) {
    uint16_t length = 0;
    while (text[length] != '\0' && length < 255) ++length;
    return TextView(text, static_cast<uint8_t>(length));
}

// Appending keeps the tests of one source file in the order they stand there. A test is linked in
// place, so it must outlive the run and be registered only once.
Registration::Registration(Test& test) {
    test.next = nullptr;
    if (lastTest == nullptr) firstTest = &test;
    else lastTest->next = &test;
    lastTest = &test;
}

TextView Value(const char* value) { return ViewOf(value); }

// The outer label is saved before this one takes its place and the destructor puts it back, so
// labels must end in reverse order, as block scope ensures.
CaseLabel::CaseLabel(TextView label) : outer_(innermostLabel), label_(label) { innermostLabel = this; }
CaseLabel::CaseLabel(const char* label) : CaseLabel(ViewOf(label)) {}
CaseLabel::~CaseLabel() { innermostLabel = outer_; }

// Outermost first, joined by "/".
Text255 CaseLabels() {
    Text255 joined;
    for (CaseLabel* label = innermostLabel; label != nullptr; label = label->outer_) {
        // Each step puts the next outer label in front: with "b" inside "a", `joined` goes from
        // "b" to "a/b".
        Text255 outer(label->label_.View());
        if (!joined.IsEmpty()) outer.Append('/');
        outer.Append(joined.View());
        joined = outer.View();
    }
    return joined;
}

bool Record(bool passed, const Site& site) {
    ++checks;
    if (passed) return true;
    ++failures;
    Text255 text = FailureStart(site.file, site.line);
    text.Append(ViewOf(site.expression));
    Write(text.View());
    return false;
}

bool RecordEqual(const Number& left, const Number& right, const Site& site) {
    // The sign counts too: -1 and 4294967295 have the same bits but are not equal.
    bool equal = left.bits == right.bits && left.negative == right.negative;
    if (equal == site.wanted) return Record(true, site);
    return RecordValues(site, Show(left), Show(right));
}

bool RecordEqual(const TextView& left, const TextView& right, const Site& site) {
    if (left.Equals(right) == site.wanted) return Record(true, site);
    return RecordValues(site, Show(left), Show(right));
}

// Only counts and writes the line; the test body must return by itself, and the hook after the
// test still runs.
void Skip(const char* reason) {
    ++skipped;
    Text255 line("SKIP ");
    line.Append(ViewOf(running->suite));
    line.Append('.');
    line.Append(ViewOf(running->name));
    line.Append(": ");
    line.Append(ViewOf(reason));
    Write(line.View());
}

uint32_t RunAll(LineSink sink, Fixture fixture, TextView filter) {
    output = sink;
    uint32_t tests = 0;
    for (const Test* test = firstTest; test != nullptr; test = test->next) {
        if (!Matches(*test, filter)) continue;
        running = test;
        ++tests;
        if (fixture.before != nullptr) fixture.before();
        test->body();
        if (fixture.after != nullptr) fixture.after();
    }
    Text255 summary(failures == 0 ? TextView("PASS ") : TextView("FAILED "));
    summary.Append(DecimalText(static_cast<int32_t>(tests)).View());
    summary.Append(" tests, ");
    summary.Append(Show(Number{checks, false}).View());
    summary.Append(" checks, ");
    summary.Append(Show(Number{failures, false}).View());
    summary.Append(" failed, ");
    summary.Append(DecimalText(static_cast<int32_t>(skipped)).View());
    summary.Append(" skipped");
    Write(summary.View());
    return failures;
}

}  // namespace check
