#pragma once

#include "shell/sound/asset_lists.h"

#include <QByteArray>

// The tables the build writes beside the made files, so a person can read
// what each recording says and how each sound is made. Tab-separated, one
// line a file; a line break inside words is written as "\n".
namespace AssetManifest {
QByteArray recordings(const AssetList& assets); // file, voice, words
QByteArray effects(const AssetList& assets); // file, recipe
QByteArray pictures(const AssetList& assets); // file, "still" or "animated"
} // namespace AssetManifest
