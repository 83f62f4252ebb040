/*
 * Each test gets the kit started on the headless backend, with an empty script, inside a fresh
 * temporary directory and with a cleared trace switched on; TearDown undoes this in reverse.
 */
#include "tests/support/kit_fixture.h"

#include "platform/kit.h"

void KitTest::SetUp()
{
    dir = std::make_unique<TempDir>();
    KitSetBackend(&TheNullBackend());
    TheNullBackend().SetFrameLimit(0);
    TheNullBackend().SetScript({});
    ASSERT_EQ(SysInit(), 0);
    KitTraceClear();
    KitTraceEnable(true);
}

void KitTest::TearDown()
{
    KitTraceEnable(false);
    KitTraceClear();
    SysShutdown();
    dir.reset();
}

std::vector<TraceRecord> KitTest::Calls(KitOp op) const
{
    std::vector<TraceRecord> out;
    for (const TraceRecord& r : KitTrace())
        if (r.op == op)
            out.push_back(r);
    return out;
}
