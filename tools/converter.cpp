/*
 * Takes both file names from the program parameters, opens the files and lets the converter's own
 * function move the data between them. Missing names and files that cannot be opened or created
 * end with a line of text and code 0; failures after that go through OrFatal.
 */
#include "tools/converter.h"

#include "core/short_text.h"
#include "tools/tool_file_names.h"
#include "tools/tool_lines.h"
#include "platform/api/paths.h"
#include "platform/api/program.h"

int RunConverter(const Converter& converter) {
    platform::WriteStandardOutputLine(converter.banner);
    Text255 outputName = platform::ProgramParameter(2);
    // Tested before the extension is added, which would make an empty name non-empty. One
    // parameter alone also ends here.
    if (outputName.IsEmpty()) {
        platform::WriteStandardOutputLine(converter.usageLine);
        return 0;
    }
    AppendDefaultExtension(outputName, converter.outputExtension);
    Text255 inputName = platform::ProgramParameter(1);
    AppendDefaultExtension(inputName, converter.inputExtension);

    platform::FileHandle input;
    if (converter.openInput(input, inputName).Failed()) {
        platform::WriteStandardOutputLine(kCannotOpenLine);
        return 0;
    }
    // Creating the output over the input would empty it before a byte of it is read.
    platform::FileHandle output;
    if (platform::NamesOneFile(inputName, outputName) || platform::CreateFile(output, outputName).Failed()) {
        platform::WriteStandardOutputLine(kCannotWriteLine);
        return 0;
    }
    converter.convert(input, output);
    // Closing is checked too, so "Done." appears only after both closes succeed.
    platform::OrFatal(platform::CloseFile(output));
    platform::OrFatal(platform::CloseFile(input));
    platform::WriteStandardOutputLine(kDoneLine);
    return 0;
}
