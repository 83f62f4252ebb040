// The recognised bullet sheets, looked up by key.
#include "play/bullet_sheets.h"

#include "services/registries.h"

// The handles are read from the registry at each call; the Is tests then only compare integers.
BulletSheets BulletSheets::Lookup()
{
    ImageRegistry& r = gImageRegistry;
    BulletSheets s;
    s.kaku[0] = r.Get("KAKUR");
    s.kaku[1] = r.Get("KAKUB");
    s.kaku[2] = r.Get("KAKUG");
    s.kaku[3] = r.Get("KAKUY");
    // The two hito sheets are kept apart because only hitoo animates slowly.
    s.hitoo = r.Get("HITOO");
    s.hitow = r.Get("HITOW");
    s.usagi[0] = r.Get("USAGIW");
    s.usagi[1] = r.Get("USAGIY");
    s.usagi[2] = r.Get("USAGIW2");
    s.usagi[3] = r.Get("USAGIY2");
    s.gear[0] = r.Get("GEARR");
    s.gear[1] = r.Get("GEARB");
    s.skull[0] = r.Get("SKULLR");
    s.skull[1] = r.Get("SKULLPU");
    s.skull[2] = r.Get("SKULLDB");
    return s;
}
