/*
 * Builds absolute '/'-separated paths by splitting the base and then the path at either separator
 * and folding each component onto a string that starts as the root. A leading separator in the
 * path skips the base.
 */
#include "archive/full_path.h"

#include <unistd.h>

#include <cerrno>
#include <vector>

std::string CurrentDirectory()
{
    std::vector<char> buffer(4096);
    // ERANGE means the buffer is too small, so it doubles until the path fits; any other error
    // gives "".
    for (;;) {
        if (getcwd(buffer.data(), buffer.size()))
            return buffer.data();
        if (errno != ERANGE)
            return {};
        buffer.resize(buffer.size() * 2);
    }
}

namespace {

bool IsSeparator(char c) { return c == '\\' || c == '/'; }

void AppendComponent(std::string& out, std::string_view part)
{
    if (part.empty() || part == ".")
        return;
    if (part == "..") {
        size_t slash = out.rfind('/');
        // Keeps the root: "/a/b" finds '/' at 2 and becomes "/a", while "/a" finds it at 0 and
        // becomes "/".
        out.resize(slash == 0 || slash == std::string::npos ? 1 : slash);
        return;
    }
    if (out.back() != '/')
        out += '/';
    out += part;
}

void AppendComponents(std::string& out, std::string_view path)
{
    size_t start = 0;
    // Letting i reach path.size() flushes the last component, which has no separator after it.
    for (size_t i = 0; i <= path.size(); ++i) {
        if (i == path.size() || IsSeparator(path[i])) {
            AppendComponent(out, path.substr(start, i - start));
            start = i + 1;
        }
    }
}

}  // namespace

std::string MakeFullPath(std::string_view path, const std::string& base)
{
    std::string out = "/";
    if (path.empty() || !IsSeparator(path[0]))
        AppendComponents(out, base);
    AppendComponents(out, path);
    return out;
}

std::string MakeFullPath(std::string_view path)
{
    return MakeFullPath(path, CurrentDirectory());
}

std::string AsciiUpper(std::string_view text)
{
    std::string out(text);
    for (char& c : out)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return out;
}

std::string MakeUpperFullPath(std::string_view path)
{
    return AsciiUpper(MakeFullPath(path));
}
