// A small boss for the tests: its phase table and up to four attacks are given
// by the test, and its Update only drives the framework's phases, keeping what
// PhaseStep reported. It can act as a stage boss with a spell card, which is
// what the framework's spell paths need.
#pragma once

#include <algorithm>
#include <cstdint>
#include <initializer_list>

#include "bosses/framework/boss.h"

namespace bosstest {

class TestBoss : public Boss {
public:
    static constexpr int kMaxPhases = 16;
    static constexpr int kMaxAttacks = 4;

    TestBoss(TaskList& list, std::initializer_list<int32_t> phases, bool stageBoss = false)
        : Boss(list, kBossSollvane), stageBoss_(stageBoss) {
        for (int32_t kind : phases)
            if (tableSize_ < kMaxPhases) table_[tableSize_++] = kind;
        phaseCount = tableSize_;
        x = 210.0f;
        y = 120.0f;
    }

    // Attack number n gets these parameters from SetupAttack.
    void SetAttack(int n, const AttackParams& params) {
        if (n >= 0 && n < kMaxAttacks) attacks_[n] = params;
    }

    void Update() override {
        StepSpellBackdrop();
        lastStep = PhaseStep();
    }
    void DrawUnit() override { DrawBossHud(); }
    double HitRadius() override { return 40.0; }
    void SetupAttack() override {
        ++setups;
        attack = attackNumber >= 0 && attackNumber < kMaxAttacks ? attacks_[attackNumber] : AttackParams{};
    }
    bool IsStageBoss() override { return stageBoss_; }
    int32_t PhaseTableSize() override { return tableSize_; }
    int32_t CurrentPhaseKind() override { return PhaseKindAt(table_, tableSize_); }

    int32_t lastStep = kPhaseSame;
    int32_t setups = 0;

private:
    int32_t table_[kMaxPhases] = {};
    int32_t tableSize_ = 0;
    AttackParams attacks_[kMaxAttacks];
    bool stageBoss_;
};

}  // namespace bosstest
