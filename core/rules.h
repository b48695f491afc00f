// Rules that sort new items into fences, and the item categories that rules
// and wormholes share. Everything here is pure and safe on any thread.
#pragma once

#include "core/model.h"

namespace qv {

enum class Category : int { Folder = 0, Document, Image, Audio, Video, Archive, Program, Other };

QString categoryKey(Category category);
// Exact, case-sensitive; anything else is Other.
Category categoryFromKey(const QString& key);
// The category of an item from its MIME type and flags.
Category categoryOf(const ItemFacts& item);

// The key of a rule kind, and back; an unknown key is Everything.
QString ruleKindKey(Rule::Kind kind);
Rule::Kind ruleKindFromKey(const QString& key);

// The fence id of the first rule with a fence id that matches, else empty.
QString matchRules(const QList<Rule>& rules, const ItemFacts& item, const QDateTime& now);

}  // namespace qv
