/*
 * Gives each load outcome a fixed wording that needs no loaded catalogue; a value outside the
 * enumerators yields an empty text.
 */
#include "catalogue/catalogue.h"

TextView StatusText(CatalogueStatus status) {
    switch (status) {
        case CatalogueStatus::kLoaded: return "Loaded";
        case CatalogueStatus::kFileNotFound: return "File not found";
        case CatalogueStatus::kInvalidFileFormat: return "Invalid file format";
        case CatalogueStatus::kNotEnoughMemory: return "Not enougth memory";
    }
    return TextView();
}
