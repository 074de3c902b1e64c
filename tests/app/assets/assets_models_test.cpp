// The model tables against the generated models of the run directory.
#include <cstdlib>

#include "app/assets/model_table.h"
#include "assets_test_support.h"

namespace {

// Tests work on a copy of the generated model folders, so they can delete files without touching
// the run directory.
class ModelTableTest : public TempWorkDirTest {
protected:
    void SetUp() override {
        const char* runDir = std::getenv("ORRANDEL_RUN_DIR");
        if (!runDir || !std::filesystem::exists(std::filesystem::path(runDir) / "model_base"))
            GTEST_SKIP() << "no generated models (ORRANDEL_RUN_DIR)";
        // From here the working directory is a new temporary one. The run directory was checked
        // from the old one, so its path must be absolute for the copies below to find it.
        TempWorkDirTest::SetUp();
        for (const char* folder : {"model_base", "model_object"})
            std::filesystem::copy(std::filesystem::path(runDir) / folder, folder);
        KitOptions options;
        options.headless = true;
        options.virtualClock = true;
        options.messageBoxes = false;
        SetKitOptions(options);
        ASSERT_EQ(KitStart(), 0);
    }
    void TearDown() override {
        // A skipped SetUp returned before the base one ran: previous_ is still empty and no kit
        // was started, so none of the steps below may run.
        if (IsSkipped()) return;
        ReleaseModels();
        KitEnd();
        TempWorkDirTest::TearDown();
    }
};

TEST_F(ModelTableTest, EveryModelIsLoadedWithItsValues) {
    ASSERT_TRUE(LoadBaseModels());
    ASSERT_TRUE(LoadObjectModels());
    for (const BaseModelRecord& record : BaseModels) EXPECT_NE(record.model, -1) << record.file;
    EXPECT_FLOAT_EQ(BaseModels[0].length, 1800.0f);
    EXPECT_FLOAT_EQ(BaseModels[0].scale, 1.5f);
    EXPECT_FLOAT_EQ(BaseModels[2].length, 4600.0f);
    for (const ObjectModelRecord& record : ObjectModels) EXPECT_NE(record.model, -1) << record.file;
    // Object models 3, 4 and 5 are one rice model turned three ways.
    EXPECT_EQ(ObjectModels[3].model, ObjectModels[2].model);
    EXPECT_EQ(ObjectModels[4].model, ObjectModels[2].model);
    EXPECT_FLOAT_EQ(ObjectModels[3].rotZ, 0.6981311f);
    EXPECT_EQ(ObjectModels[1].kind, 12);
    EXPECT_EQ(ObjectModels[1].flag, 1);
}

TEST_F(ModelTableTest, OnlyTheStallMayBeMissing) {
    std::filesystem::remove(NativePath("model_object\\forest_stall.mqo"));
    EXPECT_TRUE(LoadObjectModels());
    EXPECT_EQ(ObjectModels[5].model, -1);

    // The stall is still gone here, and that alone was accepted above, so the tree billboard is
    // what makes loading fail.
    std::filesystem::remove(NativePath("model_object\\field_tree_billboard.x"));
    EXPECT_FALSE(LoadObjectModels());

    std::filesystem::remove(NativePath("model_base\\field2_all.mqo"));
    EXPECT_FALSE(LoadBaseModels());
    // A failed load keeps what came before it: entry 0 has its handle, while entry 1 holds -1.
    EXPECT_NE(BaseModels[0].model, -1);
    EXPECT_EQ(BaseModels[1].model, -1);
}

}  // namespace
