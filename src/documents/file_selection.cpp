/*
 * Picks files out of the full list by language and by a test that each public function supplies.
 * The two functions read separate language settings and apply different level tests.
 */
#include "documents/file_selection.h"

#include "documents/languages.h"

namespace kob {
namespace {

template <class Wanted>
std::vector<SharedFile> filesIn(const QString& language, const ServerStores& stores, Wanted isWanted)
{
    std::vector<SharedFile> files = sharedFiles(stores);
    std::erase_if(files, [&](const SharedFile& file) {
        // A file goes if its language does not fit or the test refuses it. The test runs only for
        // files whose language fits.
        return (file.language() != language && file.language() != kEveryLanguage) || !isWanted(file);
    });
    return files;
}

} // namespace

std::vector<SharedFile> filesOfCategory(const Context& context, const QString& categoryId)
{
    const double level = context.dati_login.level();
    return filesIn(context.lingua_files, context.stores, [&](const SharedFile& file) {
        return file.category().id == categoryId && file.isWithin(level);
    });
}

std::vector<SharedFile> managerTools(const Context& context)
{
    const double level = context.dati_login.level();
    return filesIn(context.lingua_files2, context.stores,
                   [&](const SharedFile& file) { return file.isManagerTool() && !file.isAbove(level); });
}

} // namespace kob
