// Loads the movie module (platform/movie/movie_module.h) once, on the first
// movie the game opens: libvelmoria_movie.so from the game's own directory,
// else from the build directory it was built in.
#pragma once

struct MovieModuleCalls;

// The module's calls; null when it cannot be loaded (the game then plays on
// without movies). Safe from any thread; the first caller loads it.
const MovieModuleCalls* MovieModule();
