// The four data packs "dat\stage.dat", "dat\story.dat", "dat\camera.dat" and
// "dat\objmap.dat" from the sources under content/.
#include <functional>

#include "app/data/pack_keys.h"
#include "content_camera.h"
#include "content_objmap.h"
#include "content_pack.h"
#include "content_stage.h"
#include "content_story.h"
#include "generator.h"

namespace {

// Reads content/FOLDER/stageN.txt for N = 1, 2, ... with `parse`; the stage
// number is the entry index + 1, so the files must run from 1 without gaps.
bool BuildStagePack(const GenContext& ctx, const std::string& folder,
                    const std::function<bool(const std::filesystem::path&, std::string&)>& parse,
                    std::vector<PackSource>& entries, SourceErrors& errors) {
    // The three stage packs share one SourceErrors, so only reports added during this call count
    // against this folder.
    const int before = errors.Count();
    std::vector<std::filesystem::path> files = ListSources(ctx.content / folder, ".txt");
    // Indexed by stage number, so slot 0 stays unused and the extra element makes room for stage
    // 32. An empty path means that no file was found.
    std::vector<std::filesystem::path> byStage(kPackMaxEntries + 1);
    for (const auto& file : files) {
        int n = NumberedName(file, "stage");
        if (n < 1 || n > static_cast<int>(kPackMaxEntries)) {
            errors.Report(file.string(), "name it stageN.txt with a stage number N of 1..32");
            continue;
        }
        byStage[n] = file;
    }
    // Counts the unbroken run from stage 1; the bound is tested first, so the index never passes
    // 32. With stages 1, 2 and 4 present, count is 2.
    int count = 0;
    while (count < static_cast<int>(kPackMaxEntries) && !byStage[count + 1].empty()) ++count;
    // Slot count + 1 is known to be empty, so the search starts one later. In the example above it
    // finds stage 4 and reports that stage3.txt is missing before it.
    for (int n = count + 2; n <= static_cast<int>(kPackMaxEntries); ++n)
        if (!byStage[n].empty())
            errors.Report(byStage[n].string(), "stage" + std::to_string(count + 1) + ".txt is missing before it");
    if (count == 0) errors.Report((ctx.content / folder).string(), "no stage1.txt");
    if (errors.Count() != before) return false;
    for (int n = 1; n <= count; ++n) {
        PackSource entry;
        entry.name = "stage" + std::to_string(n);
        // A refused file adds no entry, which would move the later stages down by one index. The
        // list is therefore usable only if this function returns true, and that relies on parse
        // reporting in errors whatever it refuses.
        if (parse(byStage[n], entry.data)) entries.push_back(entry);
    }
    return errors.Count() == before;
}

// Works in three passes: put each dialogue in the entry of its character and stage, check that
// every run has one with the right number of conversations, then list the entries for each
// language. It needs the parsed stage scripts for the number of stages and for the conversations
// each one opens.
bool BuildStoryPacks(const GenContext& ctx, const std::vector<StageScript>& stages,
                     std::vector<PackSource> (&entries)[kLanguageCount], SourceErrors& errors) {
    const int before = errors.Count();
    const std::filesystem::path folder = ctx.content / "story";
    SpeakerTable speakers;
    if (!ParseSpeakers(folder / "speakers.txt", speakers, errors)) return false;

    const int stageCount = static_cast<int>(stages.size());
    // Takes the last character's last stage as the highest entry. Both vectors are sized by this,
    // so StoryEntry must not return a larger index for any valid character and stage.
    const int entryCount = StoryEntry(kCharacters - 1, stageCount, stageCount) + 1;
    std::vector<Dialogue> dialogues(entryCount);
    // The path that filled each entry. An empty string marks a free entry, and the path later
    // serves the error messages and gives the pack entry its name.
    std::vector<std::string> sources(entryCount);
    for (const auto& file : ListSources(folder, ".txt")) {
        if (file.filename() == "speakers.txt") continue;
        Dialogue d;
        if (!ParseDialogue(file, speakers, d, errors)) continue;
        const DialogueReader& reader = d.reader;
        // Must come before StoryEntry, whose result is used as an index into vectors sized for the
        // existing stages only.
        if (reader.stage > stageCount) {
            errors.Report(file.string(), reader.line, "there is no stage " + std::to_string(reader.stage));
            continue;
        }
        int entry = StoryEntry(reader.character, reader.stage, stageCount);
        if (!sources[entry].empty()) {
            errors.Report(file.string(), reader.line,
                          "story entry " + std::to_string(entry) + " is already given by " + sources[entry]);
            continue;
        }
        dialogues[entry] = d;
        sources[entry] = file.string();
    }
    // Stops here because a dialogue refused above left its entry empty and would be reported a
    // second time as missing.
    if (errors.Count() != before) return false;

    // Every run reads an entry of its own, which must close as many
    // conversations as its stage opens.
    for (int stage = 1; stage <= stageCount; ++stage) {
        // For instance, one dialogue event and two bosses with 2 and 1 conversations make 4, and
        // the dialogue of each character for that stage must close exactly 4.
        int expected = stages[stage - 1].dialogueEvents;
        for (int boss : stages[stage - 1].bossIds) expected += BossConversations(boss);
        for (int c = 0; c < kCharacters; ++c) {
            int entry = StoryEntry(c, stage, stageCount);
            std::string run = std::string(CharacterName(c)) + " stage " + std::to_string(stage);
            if (sources[entry].empty()) {
                errors.Report(folder.string(), "no dialogue for " + run + " (story entry " + std::to_string(entry) + ")");
                continue;
            }
            const Dialogue& d = dialogues[entry];
            if (d.conversations != expected) {
                errors.Report(sources[entry], d.reader.line,
                              run + " starts " + std::to_string(expected) + " conversations (script events and bosses)" +
                                  " but the dialogue closes " + std::to_string(d.conversations));
            }
        }
    }
    if (errors.Count() != before) return false;
    // Every language gets the same entries in the same order and under the same names, so an entry
    // index means the same run in each story pack.
    for (int language = 0; language < kLanguageCount; ++language)
        for (int e = 0; e < entryCount; ++e)
            entries[language].push_back({std::filesystem::path(sources[e]).stem().string(), dialogues[e].bytes[language]});
    return true;
}

}  // namespace

// Parses and cross-checks all sources before the first write. The parse callbacks also collect the
// scripts and camera holds, which the later checks compare stage by stage.
bool GeneratePacks(const GenContext& ctx) {
    SourceErrors errors;
    std::vector<StageScript> scripts;
    std::vector<PackSource> stage, story[kLanguageCount], camera, objmap;
    std::vector<std::pair<std::string, std::vector<int>>> cameraHolds;  // file, 'hold' lines

    // The results of the three calls are ignored on purpose of the check below them: errors in one
    // folder do not keep the others from being read and reported in the same run.
    BuildStagePack(
        ctx, "stage",
        [&](const std::filesystem::path& file, std::string& bytes) {
            StageScript script;
            if (!ParseStageScript(file, script, errors)) return false;
            // The callback runs in stage order, so scripts[i] belongs to stage i + 1, and likewise
            // cameraHolds[i] below.
            scripts.push_back(script);
            bytes = script.bytes;
            return true;
        },
        stage, errors);
    BuildStagePack(
        ctx, "camera",
        [&](const std::filesystem::path& file, std::string& bytes) {
            std::vector<int> holds;
            if (!ParseCameraScript(file, bytes, holds, errors)) return false;
            cameraHolds.push_back({file.string(), holds});
            return true;
        },
        camera, errors);
    BuildStagePack(
        ctx, "objmap",
        [&](const std::filesystem::path& file, std::string& bytes) { return ParseObjectMap(file, bytes, errors); },
        objmap, errors);
    // Has to precede the pairing by index further down, since a refused file would leave scripts
    // and cameraHolds out of step.
    if (errors.Count() != 0) return false;

    // Comparing sizes is enough, because each folder was found to run from stage 1 without gaps.
    if (camera.size() != stage.size() || objmap.size() != stage.size()) {
        errors.Report(ctx.content.string(), "content/stage, content/camera and content/objmap must hold the same stages");
        return false;
    }
    const int stages = static_cast<int>(stage.size());
    // StoryEntry gives an index, so 31 is the last that fits into 32 entries.
    if (StoryEntry(kCharacters - 1, stages, stages) >= static_cast<int>(kPackMaxEntries)) {
        errors.Report(ctx.content.string(), "too many stages for the 32 entries of the story pack");
        return false;
    }
    // A hold nobody releases freezes the camera path for the rest of the stage.
    for (size_t i = 0; i < scripts.size(); ++i) {
        const auto& [file, holds] = cameraHolds[i];
        // Too many and too few holds are both errors. Three holds against two releases are
        // reported at the line of the third hold; with no holds there is no line to name, so 0 is
        // passed.
        if (static_cast<int>(holds.size()) != scripts[i].cameraEvents)
            errors.Report(file, holds.empty() ? 0 : holds.back(),
                          "the camera holds " + std::to_string(holds.size()) + " times but stage " +
                              std::to_string(i + 1) + "'s script releases it " +
                              std::to_string(scripts[i].cameraEvents) + " times ('event camera')");
    }
    if (errors.Count() != 0) return false;
    if (!BuildStoryPacks(ctx, scripts, story, errors)) return false;

    // The dialogues are the one pack with words: one per language.
    return WriteOutputFile(ctx, "dat\\stage.dat", BuildPack(stage, kStagePackKey)) &&
           WriteOutputFile(ctx, "dat\\story.dat", BuildPack(story[kLanguageJapanese], kStoryPackKey)) &&
           WriteOutputFile(ctx, LocalizedPath("dat\\story.dat", kLanguageEnglish),
                           BuildPack(story[kLanguageEnglish], kStoryPackKey)) &&
           WriteOutputFile(ctx, "dat\\camera.dat", BuildPack(camera, kCameraPackKey)) &&
           WriteOutputFile(ctx, "dat\\objmap.dat", BuildPack(objmap, kObjMapPackKey));
}
