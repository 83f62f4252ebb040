// The fonts of the spell-card names, opened at load time: the name zooms in
// through twenty sizes of the default font in its first frames, and opening
// a face or laying out glyphs then would hold up those frames.
#pragma once

// Opens every look of the name's zoom, measuring the glyphs of every card
// name and of printable ASCII in it, and the fonts made so far.
void PrepareSpellNameFonts();
