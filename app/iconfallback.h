// Where theme icons come from when the user's icon theme lacks a name.
//
// The fallback theme is a small theme of ours in the resources that
// inherits "breeze", then "Adwaita" (each only where installed), then our
// own pictures (":/icons/brindlewick-qvx"). Qt searches it only after the
// user's theme and everything that theme inherits, so the user's theme
// always comes first and our pictures come last. Works with any desktop's
// icon theme: nothing is asked of it.
#pragma once

namespace qv {

// Once, at program start, after the application object exists. Adds the
// resource folder that holds our themes to the theme search paths when it
// is not there.
void installIconFallback();

}  // namespace qv
