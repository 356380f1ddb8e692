#pragma once
// Test helper: a fresh main window, a VICE snapshot of distinct bytes to rip,
// no ripper settings saved, and the Tools command that shows the ripper.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "editor/window_fixture.h"
#include "exchange/scratch_dir.h"
#include "ripper/FormRipper.h"
#include "ripper/ripper_rules.h"
#include "ripper/vice_snapshot.h"

class RipperWindowTest : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        SavedCharBank = -1;
        ram_ = vice::DistinctRam();
        snapshot_ = dir_.Write("game.vsf", vice::Snapshot(ram_));
    }
    void TearDown() override
    {
        SavedCharBank = -1;  // the settings outlive the dialog: none leak into the next test
        WindowTest::TearDown();
    }

    // Tools > VICE Snapshot Ripper; act works the dialog while it is shown.
    // closes_ counts how often the dialog closed.
    void Launch(const std::function<void(TFormRipper&)>& act)
    {
        script().ExpectModal("Snapshot Ripper", [&](ui::Form& f) {
            f.OnClose = [this] { ++closes_; };
            act(dynamic_cast<TFormRipper&>(f));
        });
        form().RipCharsFromVICESnapshot1->Click();
    }
    // File > Open Snapshot... answered with the snapshot.
    void Open(TFormRipper& r)
    {
        script().ExpectOpenDialog("Open VICE snapshot", snapshot_);
        r.OpenSnapshot2->Click();
    }

    ScratchDir dir_;
    std::vector<std::uint8_t> ram_;
    std::string snapshot_;
    int closes_ = 0;
};
