#include "catalogue/catalogue.h"

Text255 ExpandMessage(TextView text, TextView argument) {
    Text255 result;
    // The scan runs to the end of the text even when the result is full; Append drops.
    for (uint8_t i = 0; i < text.Length(); ++i) {
        if (text[i] == '$')
            result.Append(argument);
        else
            result.Append(text[i]);
    }
    return result;
}
