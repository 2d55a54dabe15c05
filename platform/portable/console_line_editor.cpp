// The console line editor behind ReadLine. Its edit buffer outlives each line: it
// holds the previous line, overwritten by what is typed on the current one, so that
// Ctrl+D and Ctrl+F can copy from it.
#include "platform/api/console.h"
#include "platform/portable/console_constants.h"

namespace platform {

namespace {

constexpr uint8_t kLineLimit = 126;
constexpr uint8_t kFirstPrintable = 32;

struct EditBuffer {
    char characters[kLineLimit];
    uint8_t length;
};
EditBuffer editBuffer = {{}, 0};

// The line being typed: its characters live at the front of the edit buffer.
struct TypedLine {
    uint8_t count = 0;
};

void AppendCharacter(TypedLine& line, char character) {
    if (line.count == kLineLimit) return;
    editBuffer.characters[line.count] = character;
    ++line.count;
    if (line.count > editBuffer.length) editBuffer.length = line.count;
    WriteCharacter(character);
}

void DeleteLastCharacter(TypedLine& line) {
    if (line.count == 0) return;
    --line.count;
    // A backspace stops at column 1: the character to erase of a line that wrapped
    // ends the row above, and the cursor goes back there.
    if (CursorColumn() == 1 && CursorRow() > 1) {
        MoveCursor(ScreenColumns(), static_cast<uint8_t>(CursorRow() - 1));
        ClearToEndOfLine();
        return;
    }
    WriteCharacter(static_cast<char>(kBackspace));
    WriteCharacter(' ');
    WriteCharacter(static_cast<char>(kBackspace));
}

void DeleteWholeLine(TypedLine& line) {
    while (line.count > 0) DeleteLastCharacter(line);
}

// False at the end of the buffer's text or at a control character.
bool CopyFromBuffer(TypedLine& line) {
    if (line.count >= editBuffer.length || line.count == kLineLimit) return false;
    char character = editBuffer.characters[line.count];
    if (static_cast<uint8_t>(character) < kFirstPrintable) return false;
    AppendCharacter(line, character);
    return true;
}

void CopyRestOfBuffer(TypedLine& line) {
    while (CopyFromBuffer(line)) {
    }
}

}  // namespace

void ReadLine(ShortTextBase& line) {
    TypedLine typed;
    for (;;) {
        uint8_t key = GetKey();
        if (key == kKeyEnter) break;
        if (key >= kFirstPrintable) {
            AppendCharacter(typed, static_cast<char>(key));
            continue;
        }
        switch (key) {
            case kKeyBackspace:
            case kKeyCtrlS: DeleteLastCharacter(typed); break;
            case kKeyEscape:
            case kKeyCtrlA: DeleteWholeLine(typed); break;
            case kKeyCtrlD: CopyFromBuffer(typed); break;
            case kKeyCtrlF: CopyRestOfBuffer(typed); break;
            case kKeyExtended: GetKey(); break;
            default: break;
        }
    }
    editBuffer.length = typed.count;
    line.Clear();
    line.Append(TextView(editBuffer.characters, typed.count));
    EndLine();
}

}  // namespace platform
