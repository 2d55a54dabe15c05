#include "shell/interpreter.h"

#include "catalogue/catalogue.h"
#include "core/text_format.h"
#include "platform/api/console.h"
#include "platform/api/files.h"
#include "shell/common/echo_flag.h"
#include "shell/common/file_exists.h"
#include "shell/common/prompt.h"
#include "shell/run_command_line.h"
#include "shell/version_texts.h"

namespace {

constexpr TextView kConfigurationFile = "TRELCMDI.LNG";
constexpr TextView kDefaultMessageFile = "english.msg";

void ShowBanner() {
    platform::SetTextColour(platform::kLightRed);
    platform::WriteText(kBannerLine);
    platform::EndLine();
    platform::SetTextColour(platform::kRed);
    platform::WriteText(kBannerCredit);
    platform::EndLine();
    platform::EndLine();
}

// Where TRELCMDI.LNG and the message file are opened from: the current directory,
// or the program's own files when it holds neither, so that an installed interpreter
// speaks in any folder.
struct MessageFileSource {
    platform::FileOpener configuration;
    platform::FileOpener messages;
};

// Held means it opens for reading: a read-only TRELCMDI.LNG counts.
bool HoldsFile(TextView name) { return FileOpens(name, platform::OpenTextForReading); }

MessageFileSource ChooseMessageFileSource() {
    if (HoldsFile(kConfigurationFile) || HoldsFile(kDefaultMessageFile))
        return {platform::OpenTextForReading, platform::OpenExistingFile};
    return {platform::OpenProgramFile, platform::OpenProgramFile};
}

// The first line of TRELCMDI.LNG up to a carriage return or Ctrl-Z; a line feed is
// part of the name. A missing file, or an empty first line, gives the default.
Text255 ConfiguredMessageFile(platform::FileOpener open) {
    Text255 name;
    platform::FileHandle file;
    if (open(file, kConfigurationFile).Failed()) {
        (void)platform::LastIOResult();
        return Text255(kDefaultMessageFile);
    }
    platform::OrFatal(platform::ReadTextLine(file, name));
    platform::OrFatal(platform::CloseFile(file));
    if (name.IsEmpty()) name = kDefaultMessageFile;
    return name;
}

void LoadAndReportMessageFile() {
    platform::SetTextColour(platform::kLightBlue);
    MessageFileSource source = ChooseMessageFileSource();
    Text255 name = ConfiguredMessageFile(source.configuration);
    platform::WriteText("Using message file: \"");
    platform::WriteText(name);
    platform::WriteText("\": ");
    LoadCatalogue(name, source.messages);
    CatalogueStatus status = LastCatalogueStatus();
    platform::WriteText(StatusText(status));
    platform::EndLine();
    platform::SetTextColour(platform::kLightRed);
    if (status != CatalogueStatus::kLoaded) {
        platform::WriteText("WARNING! Messages are not available!");
        platform::EndLine();
    }
    platform::SetTextColour(platform::kLightBlue);
    platform::WriteText("Use the LANG command to change language file.");
    platform::EndLine();
    platform::EndLine();
}

// Only the four letters of EXIT, in any case, end the loop; the line has run first.
bool EndsInterpreter(const Text255& line) { return UpperCopy(line).Equals("EXIT"); }

void RunMainLoop() {
    Text255 line;
    for (;;) {
        platform::SetTextColour(platform::kLightGreen);
        if (EchoEnabled) ShowPrompt();
        platform::SetTextColour(platform::kGreen);
        platform::ReadLine(line);
        RunCommandLine(line);
        if (!line.IsEmpty()) platform::EndLine();
        // "EXIT " with a space still runs the EXIT command, as its word 0 matches, but the whole
        // line differs and the loop goes on.
        if (EndsInterpreter(line)) return;
    }
}

}  // namespace

int RunInterpreter() {
    EchoEnabled = true;
    platform::StartConsole();
    FreeCatalogue();
    ShowBanner();
    LoadAndReportMessageFile();
    RunMainLoop();
    platform::SetTextColour(platform::kLightGrey);
    FreeCatalogue();
    return 0;
}
