// The harness's records: the list of tests, the labels in scope, the counts and the
// lines of failures.
#include "tests/contract/check/check.h"

#include "core/text_format.h"

namespace check {
namespace {

Test* firstTest = nullptr;
Test* lastTest = nullptr;
const Test* running = nullptr;
CaseLabel* innermostLabel = nullptr;
LineSink output = nullptr;
uint32_t checks = 0;
uint32_t failures = 0;
uint32_t skipped = 0;

TextView ViewOf(const char* text) {
    uint16_t length = 0;
    while (text[length] != '\0' && length < 255) ++length;
    return TextView(text, static_cast<uint8_t>(length));
}

// "name:line" of a source path, the folders dropped.
void AppendPlace(Text255& line, const char* file, int number) {
    const char* name = file;
    for (const char* at = file; *at != '\0'; ++at)
        if (*at == '/' || *at == '\\') name = at + 1;
    line.Append(ViewOf(name));
    line.Append(':');
    line.Append(DecimalText(number).View());
}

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

bool Matches(const Test& test, TextView filter) {
    if (filter.IsEmpty()) return true;
    Text255 full(ViewOf(test.suite));
    full.Append('.');
    full.Append(ViewOf(test.name));
    return full.View().Contains(filter);
}

}  // namespace

Registration::Registration(Test& test) {
    test.next = nullptr;
    if (lastTest == nullptr) firstTest = &test;
    else lastTest->next = &test;
    lastTest = &test;
}

Shown Show(bool value) { return Shown(value ? TextView("true") : TextView("false")); }
Shown Show(int32_t value) { return Shown(DecimalText(value).View()); }

Shown Show(uint32_t value) {
    if (value <= 0x7fffffff) return Show(static_cast<int32_t>(value));
    Shown shown(DecimalText(static_cast<int32_t>(value / 10)).View());
    shown.Append(static_cast<char>('0' + value % 10));
    return shown;
}

// Texts in quotes, cut to what a line holds.
Shown Show(TextView value) {
    Shown shown("\"");
    shown.Append(value.Slice(0, static_cast<uint8_t>(shown.Capacity() - 2)));
    shown.Append('"');
    return shown;
}

Shown Show(const ShortTextBase& value) { return Show(value.View()); }
Shown Show(const char* value) { return Show(ViewOf(value)); }

CaseLabel::CaseLabel(TextView label) : outer_(innermostLabel), label_(label) { innermostLabel = this; }
CaseLabel::CaseLabel(const char* label) : CaseLabel(ViewOf(label)) {}
CaseLabel::~CaseLabel() { innermostLabel = outer_; }

// Outermost first, joined by "/".
Text255 CaseLabels() {
    Text255 joined;
    for (CaseLabel* label = innermostLabel; label != nullptr; label = label->outer_) {
        Text255 outer(label->label_.View());
        if (!joined.IsEmpty()) outer.Append('/');
        outer.Append(joined.View());
        joined = outer.View();
    }
    return joined;
}

bool Record(bool passed, const char* expression, const char* file, int line) {
    ++checks;
    if (passed) return true;
    ++failures;
    Text255 text = FailureStart(file, line);
    text.Append(ViewOf(expression));
    Write(text.View());
    return false;
}

bool RecordValues(bool passed, const char* expression, const Shown& left, const Shown& right, const char* file,
                  int line) {
    ++checks;
    if (passed) return true;
    ++failures;
    Text255 text = FailureStart(file, line);
    text.Append(ViewOf(expression));
    text.Append(" (");
    text.Append(left.View());
    text.Append(" vs ");
    text.Append(right.View());
    text.Append(')');
    Write(text.View());
    return false;
}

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
    summary.Append(Show(checks).View());
    summary.Append(" checks, ");
    summary.Append(Show(failures).View());
    summary.Append(" failed, ");
    summary.Append(DecimalText(static_cast<int32_t>(skipped)).View());
    summary.Append(" skipped");
    Write(summary.View());
    return failures;
}

}  // namespace check
