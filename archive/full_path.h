// Absolute paths for the routing of file opens.
//
// A path is made absolute against a base directory (the working directory by
// default): '\' and '/' both separate, empty and "." components are dropped
// and ".." removes the last component (never the root). The result uses '/'.
#pragma once

#include <string>
#include <string_view>

// The working directory, "" when it cannot be read.
std::string CurrentDirectory();

// In the path's own case; an empty path gives the base directory.
std::string MakeFullPath(std::string_view path, const std::string& base);
std::string MakeFullPath(std::string_view path);

// The same with ASCII a to z upper-cased (the working directory included).
std::string MakeUpperFullPath(std::string_view path);

std::string AsciiUpper(std::string_view text);
