// The sequence file the editor holds: when Save asks for a name, what a
// failed save keeps, and when New and Load ask about unsaved work.
#include "editor/logic/current_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "animation/sequence_file.h"
#include "editor/logic/recent_list.h"
#include "view_model_fixture.h"

namespace {

// Builds on the ViewModel fixture for model, folder, host, report and the keyed helpers. file
// works on that model, and the callbacks below answer its questions from the fields here.
class CurrentFile : public ViewModel {
  protected:
    CURRENT_FILE file{model};
    // One entry per name question, holding the name it offered, so tests can count the questions
    // and check each preset.
    std::vector<std::string> presets;  // what each name question offered
    // An empty answer is a cancelled question. The callback reads this field when it is called, so
    // tests may change it between saves.
    std::optional<std::string> answer_name;
    int unsaved_questions = 0;
    UNSAVED_ANSWER unsaved_answer = UNSAVED_ANSWER::discard;

    ASK_SAVE_NAME ask_name() {
        return [this](const std::string& preset) {
            presets.push_back(preset);
            return answer_name;
        };
    }
    ASK_UNSAVED ask_unsaved() {
        return [this] {
            ++unsaved_questions;
            return unsaved_answer;
        };
    }
    // An edit the history records, so there is unsaved work.
    void edit() {
        model.add_form("Box");
        // A failing ASSERT here ends only this helper, not the calling test.
        ASSERT_TRUE(model.unsaved_changes());
    }
    std::string on_disk(const std::string& path) {
        // Reads the file into a second model sharing host and report, so checking the disk leaves
        // the model under test untouched.
        VIEW_MODEL other{host, report};
        other.load_sequence(path);
        return sequence_text(other.doc);
    }
};

TEST_F(CurrentFile, FirstSaveAsksAndLaterSavesWriteInPlace) {
    keyed("Box", key_at({{10, 10}, {50, 40}}));
    answer_name = folder.file("a.kfs");
    ASSERT_TRUE(file.save(false, ask_name()));
    // The first question offers an empty name, since the sequence has none yet.
    EXPECT_EQ(presets, std::vector<std::string>{""});
    EXPECT_EQ(file.path(), folder.file("a.kfs"));
    EXPECT_FALSE(model.unsaved_changes());

    edit();
    answer_name = folder.file("never.kfs");
    ASSERT_TRUE(file.save(false, ask_name()));
    EXPECT_EQ(presets.size(), 1u);  // not asked again
    EXPECT_FALSE(std::filesystem::exists(folder.file("never.kfs")));
    EXPECT_EQ(on_disk(folder.file("a.kfs")), sequence_text(model.doc));
    EXPECT_FALSE(model.unsaved_changes());
}

TEST_F(CurrentFile, SaveAsAlwaysAsksOfferingTheNameAndKeepsTheNewOne) {
    keyed("Box", key_at({{10, 10}, {50, 40}}));
    answer_name = folder.file("a.kfs");
    ASSERT_TRUE(file.save(true, ask_name()));
    answer_name = folder.file("b.kfs");
    ASSERT_TRUE(file.save(true, ask_name()));
    // Save As asks every time and offers the current name: empty at first, then a.kfs.
    EXPECT_EQ(presets, (std::vector<std::string>{"", folder.file("a.kfs")}));
    EXPECT_EQ(file.path(), folder.file("b.kfs"));
    edit();
    ASSERT_TRUE(file.save(false, ask_name()));
    EXPECT_EQ(presets.size(), 2u);
    EXPECT_EQ(on_disk(folder.file("b.kfs")), sequence_text(model.doc));
}

TEST_F(CurrentFile, FailedOrCancelledSaveKeepsTheOldNameAndTheUnsavedWork) {
    keyed("Box", key_at({{10, 10}, {50, 40}}));
    answer_name = folder.file("a.kfs");
    ASSERT_TRUE(file.save(false, ask_name()));
    edit();
    for (const std::optional<std::string>& answer :
         {std::optional<std::string>(folder.file("no/such/folder/b.kfs")),
          std::optional<std::string>()}) {
        answer_name = answer;
        EXPECT_FALSE(file.save(true, ask_name()));
        EXPECT_EQ(file.path(), folder.file("a.kfs"));
        EXPECT_TRUE(model.unsaved_changes());
    }
}

TEST_F(CurrentFile, SettleAsksOnlyWithUnsavedWork) {
    EXPECT_TRUE(file.settle(ask_unsaved(), ask_name()));
    EXPECT_EQ(unsaved_questions, 0);

    // Four questions follow: cancel, discard, save with the name cancelled, and save to a.kfs.
    // Once saved, settle asks nothing more, so the count stays at 4.
    edit();
    unsaved_answer = UNSAVED_ANSWER::cancel;
    EXPECT_FALSE(file.settle(ask_unsaved(), ask_name()));
    unsaved_answer = UNSAVED_ANSWER::discard;
    EXPECT_TRUE(file.settle(ask_unsaved(), ask_name()));
    EXPECT_TRUE(model.unsaved_changes());  // discarding leaves it to the caller
    // Saving that is cancelled stops the caller too.
    unsaved_answer = UNSAVED_ANSWER::save;
    answer_name.reset();
    EXPECT_FALSE(file.settle(ask_unsaved(), ask_name()));
    answer_name = folder.file("a.kfs");
    EXPECT_TRUE(file.settle(ask_unsaved(), ask_name()));
    EXPECT_EQ(unsaved_questions, 4);
    EXPECT_FALSE(model.unsaved_changes());
    EXPECT_TRUE(file.settle(ask_unsaved(), ask_name()));
    EXPECT_EQ(unsaved_questions, 4);
}

TEST_F(CurrentFile, NewEmptiesShapesAndHistoryAndForgetsTheName) {
    keyed("Box", key_at({{10, 10}, {50, 40}}));
    answer_name = folder.file("a.kfs");
    ASSERT_TRUE(file.save(false, ask_name()));
    edit();
    // clear keeps the template set but drops the shapes, frames, undo history and name, so the
    // next save asks for a name again.
    file.clear();
    EXPECT_EQ(model.doc.shape_count(), 0);
    EXPECT_EQ(model.doc.frames.size(), 0);
    EXPECT_TRUE(model.doc.templates.defines("Box"));
    EXPECT_TRUE(model.undo_name().empty());
    EXPECT_FALSE(model.unsaved_changes());
    EXPECT_EQ(file.path(), "");
    edit();
    answer_name = folder.file("b.kfs");
    ASSERT_TRUE(file.save(false, ask_name()));
    EXPECT_EQ(presets.size(), 2u);  // the new sequence was named afresh
}

TEST_F(CurrentFile, LoadNamesTheFileUnlessRefused) {
    keyed("Box", key_at({{10, 10}, {50, 40}}));
    answer_name = folder.file("a.kfs");
    ASSERT_TRUE(file.save(false, ask_name()));
    file.clear();
    ASSERT_TRUE(file.load(folder.file("a.kfs")));
    EXPECT_EQ(file.path(), folder.file("a.kfs"));
    EXPECT_EQ(model.doc.shape_count(), 1);

    // A failed load keeps both the name and the shapes already loaded.
    EXPECT_FALSE(file.load(folder.file("missing.kfs")));
    EXPECT_EQ(file.path(), folder.file("a.kfs"));
    EXPECT_EQ(model.doc.shape_count(), 1);
}

TEST(RecentList, KeepsEightNewestFirstWithoutDuplicates) {
    std::vector<std::string> list;
    // After ten adds, only the eight newest, f9 down to f2, remain.
    for (int i = 0; i < 10; ++i) add_recent_file(list, "f" + std::to_string(i));
    EXPECT_EQ(list, (std::vector<std::string>{"f9", "f8", "f7", "f6", "f5", "f4", "f3", "f2"}));
    // Adding f5 again moves it to the front instead of listing it twice, so the length stays at
    // the cap.
    add_recent_file(list, "f5");
    EXPECT_EQ(list, (std::vector<std::string>{"f5", "f9", "f8", "f7", "f6", "f4", "f3", "f2"}));
    // An empty name leaves the length at kMaxRecentFiles. Only the length is checked.
    add_recent_file(list, "");
    EXPECT_EQ(list.size(), kMaxRecentFiles);
    // Removing one entry keeps the others in their order.
    remove_recent_file(list, "f8");
    EXPECT_EQ(list, (std::vector<std::string>{"f5", "f9", "f7", "f6", "f4", "f3", "f2"}));
}

}  // namespace
