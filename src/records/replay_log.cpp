/*
 * Lines gather in memory as Shift-JIS and reach the disk only on Write, which first makes sure the
 * folder exists.
 */
#include "records/replay_log.h"

#include "app/ini_file.h"
#include "kit/system/paths.h"
#include "kit/text/text_encoding.h"
#include "records/replay_format.h"

void ReplaySaveLog::Line(std::string_view utf8) {
    sjis_ += Utf8ToSjis(utf8);
    sjis_ += '\n';
}

bool ReplaySaveLog::Write() const {
    return EnsureGameFolder("dat") && WriteFileReplacing(NativePath(kSaveReplayLogPath), sjis_);
}
