#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// The program names its pictures and help page relative to the working directory
// ("Images/37.jpg", "Help/helpsort.html"). An installed program started from another folder finds
// them in its installed data folder instead.

// The installed data folder of a program whose executable lies in `executableFolder`: the same
// relative step as from the install prefix's bin/ to its share/sortdemo/, so that a relocated
// install (an unpacked package) still finds its own data.
std::filesystem::path InstalledDataFolder(const std::filesystem::path& executableFolder);

// The growth chart module of a program whose executable lies in `executableFolder`: the one beside
// the executable when there is one (a build folder), else the one in the installed module folder,
// the same relative step as from the install prefix's bin/ to its module folder (which need not
// exist). Only these two places are looked at, never the working directory or the environment,
// since the module is code that the program runs. Empty for an empty folder.
std::filesystem::path FindChartModule(const std::filesystem::path& executableFolder);

// The path to open for a data file: `relative` itself when it exists in the working directory,
// else the file in `dataFolder` when it exists there, else `relative` unchanged (so that an error
// names the file as the program knows it). Only plain relative names below the folder are looked
// up in the data folder: an absolute name or one with ".." is returned unchanged.
std::string FindDataFile(std::string_view relative, const std::filesystem::path& dataFolder);

// The folder to start a file dialog in for a data folder's subfolder ("Lessons"): `relative` in
// the working directory when it is a folder there, else the one in `dataFolder` when it is a
// folder there, else empty (no such folder anywhere). An absolute name or one with ".." finds
// nothing. The path returned is absolute.
std::filesystem::path FindDataFolder(std::string_view relative,
                                     const std::filesystem::path& dataFolder);
