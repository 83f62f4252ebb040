// Built with the sanitizers only: leaks one block of ours on purpose, so that
// the sanitizer run shows that a leak of our own still fails whatever its
// suppressions and preloads hide.
#include <cstdint>

namespace {

int32_t* volatile gSink = nullptr;

}  // namespace

int main()
{
    gSink = new int32_t[64];
    gSink[0] = 1;
    gSink = nullptr;
    return 0;
}
