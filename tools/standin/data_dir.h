// The data directory being built. Game paths name the same directory in
// several spellings ("GAMEDATA/img/system", "GameData/img/System"); on disk
// each directory exists once, under the first spelling that created it, so
// the game's other spellings go through its path resolver.
#pragma once

#include <string>

class DataDir {
public:
    explicit DataDir(std::string root);

    const std::string& Root() const { return root_; }
    // The on-disk path for a game path, its directories created as needed.
    // An existing entry that matches a component ignoring ASCII case is used.
    std::string PathFor(const std::string& gamePath) const;
    // Whether the game path names an existing file or directory.
    bool Exists(const std::string& gamePath) const;

private:
    std::string root_;
};

// The key under which two spellings of a path are the same file: separators
// unified and ASCII upper case.
std::string PathKey(const std::string& gamePath);
