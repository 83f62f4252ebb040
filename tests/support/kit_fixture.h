// A started kit on the headless backend, in a fresh temporary directory,
// with the call trace on.
#pragma once

#include "platform/core/kit_state.h"
#include "platform/core/trace.h"
#include "platform/null/null_backend.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <memory>

class KitTest : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The trace records of one operation, in order.
    std::vector<TraceRecord> Calls(KitOp op) const;

    NullBackend& null() { return TheNullBackend(); }
    std::unique_ptr<TempDir> dir;
};
