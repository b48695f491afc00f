/*
 * Plans and performs the copy or move of dropped items into one folder. plan turns each local URL
 * into a FileOps::Plan with a target name, asks through Ask when that name is already taken in the
 * folder, and keeps a set of the names it has already planned so that no two steps share a target.
 * run takes those steps and the same destination and performs them in order, trashing an existing
 * target first when a step replaces it. It gathers one error text per failed step.
 */
#include "desktop/transferwork.h"

#include "core/bidi.h"
#include "desktop/pathcheck.h"
#include "platform/base/fileio.h"
#include "platform/filenames.h"
#include "platform/fileurls.h"
#include "platform/recyclebin.h"

#include <QFileInfo>
#include <QSet>

namespace qv {

using namespace pathcheck;

TransferWork::Planned TransferWork::plan(const QList<QUrl>& urls, const QString& destinationFolder,
                                         bool move, const Ask& ask)
{
    Planned result;
    const QString destination = normalisedPath(destinationFolder);
    // An empty destination gives an empty, not cancelled, result.
    if (destination.isEmpty())
        return result;
    // Folder comparisons below use this resolved form; target paths use the plain normalised one.
    const QString destinationResolved = resolvedPath(destination);
    QSet<QString> planned;
    // The remembered answer counts only once applyToAll is set; until then each conflict is asked.
    FileOps::ConflictChoice remembered = FileOps::KeepBoth;
    bool applyToAll = false;

    for (const QUrl& url : urls) {
        if (!url.isLocalFile())
            continue;
        // The name's exact bytes, also when they are not UTF-8.
        const QString source = normalisedPath(platform::pathOfFileUrl(url));
        const QFileInfo info(source);
        // Missing entries, and paths with no file name part, are skipped silently.
        if (source.isEmpty() || !entryExists(source) || info.fileName().isEmpty())
            continue;
        const QString name = info.fileName();
        // Compared resolved, so no link path takes a folder into itself.
        if (platform::entryKind(platform::nativePath(source)) == platform::EntryKind::Folder
            && isSameOrInside(destinationResolved, resolvedPath(source))) {
            result.refused << name;
            continue;
        }
        FileOps::Plan step{source, name, false};
        // The source already lies in the destination folder: a move has nothing to do, and a copy
        // needs a new numbered name beside the original.
        if (resolvedPath(info.absolutePath()) == destinationResolved) {
            if (move)
                continue;
            step.target = FileOps::freeName(destination, name, planned);
        } else if (planned.contains(name)) {
            step.target = FileOps::freeName(destination, name, planned);
        } else if (entryExists(destination + QLatin1Char('/') + name)) {
            FileOps::ConflictChoice choice = remembered;
            if (!applyToAll) {
                bool all = false;
                // Without an Ask callback, any conflict cancels the whole plan.
                choice = ask ? ask(name, &all) : FileOps::Cancel;
                if (all) {
                    remembered = choice;
                    applyToAll = true;
                }
            }
            if (choice == FileOps::Cancel) {
                // Cancel drops every step planned so far, including those without a conflict.
                result.steps.clear();
                result.cancelled = true;
                return result;
            }
            if (choice == FileOps::Skip)
                continue;
            // Anything other than KeepBoth keeps the name and marks the existing entry to be
            // replaced.
            if (choice == FileOps::KeepBoth)
                step.target = FileOps::freeName(destination, name, planned);
            else
                step.replace = true;
        }
        // Recorded so that later freeName calls and name clashes avoid this target.
        planned.insert(step.target);
        result.steps << step;
    }
    return result;
}

QStringList TransferWork::run(const QList<FileOps::Plan>& steps, const QString& destination,
                              bool move, const std::atomic_bool& cancel,
                              const std::function<void(int)>& beforeStep)
{
    const QString destinationPath = normalisedPath(destination);
    QStringList errors;
    for (int i = 0; i < steps.size(); ++i) {
        // Checked before beforeStep, so a cancelled run never reaches the hook for the next step.
        if (cancel.load())
            break;
        if (beforeStep)
            beforeStep(i);
        const FileOps::Plan& step = steps.at(i);
        const QString targetPath = destinationPath + QLatin1Char('/') + step.target;
        if (step.replace) {
            // Never trash the item being brought in, nor a folder holding it.
            const bool holdsSource =
                isSameOrInside(entryIdentity(step.source), entryIdentity(targetPath));
            // When trashing fails, the step is left out entirely: nothing is copied or moved over
            // the old entry.
            if (holdsSource || !platform::moveToTrash(targetPath)) {
                errors << FileOps::tr("No se pudo reemplazar «%1».").arg(isolated(platform::shownFileName(step.target)));
                continue;
            }
        }
        QString error;
        const bool ok = move ? FileOps::moveOne(step.source, targetPath, &error)
                             : FileOps::copyRecursively(step.source, targetPath, &error);
        // A failure is recorded and the run goes on with the next step.
        if (!ok)
            errors << FileOps::tr("%1: %2").arg(isolated(platform::shownFileName(step.target)), error);
    }
    return errors;
}

}  // namespace qv
