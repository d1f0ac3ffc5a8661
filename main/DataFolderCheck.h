#pragma once

#include <filesystem>
#include <string>

// Makes sure the persistent data folder exists and takes files, at start: an unwritable folder would
// otherwise be noticed only when the game first saves, or at exit, after play was lost.
bool PrepareDataFolder(const std::filesystem::path& folder, std::string& error);
