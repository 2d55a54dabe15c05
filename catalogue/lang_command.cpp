#include "catalogue/catalogue.h"
#include "platform/api/console.h"

void RunLangCommand(TextView fileName) {
    if (fileName.IsEmpty()) return;
    LoadCatalogue(fileName);
    // No colour of its own: the lines show in whatever colour is in force.
    platform::WriteText(StatusText(LastCatalogueStatus()));
    platform::EndLine();
    if (LastCatalogueStatus() == CatalogueStatus::kLoaded) return;
    platform::WriteText("!!!Re-use LANG to load another or default language file!!!");
    platform::EndLine();
}
