// The interface pictures: caution screen, menus and labels, title, information
// panel, result and cut-in pictures. One writer per picture file or group.
#pragma once

#include "generator.h"

bool GenerateUiPictures(const GenContext& ctx);

bool WriteCautionPicture(const GenContext& ctx);       // dat\caution.png
bool WriteCharsPicture(const GenContext& ctx);         // img\chars.png
bool WriteBackPictures(const GenContext& ctx);         // img\title_back.png, img\stage_back.png
bool WriteTitleLogoPicture(const GenContext& ctx);     // img\titlelogo.png
bool WriteReportPictures(const GenContext& ctx);       // img\report_string.bmp, img\info_result.png
bool WriteSpellResultPicture(const GenContext& ctx);   // img\spell_result.png
bool WriteTitleCallPictures(const GenContext& ctx);    // img\stage_titlecall.png, img\stage_titlecall2.png
bool WritePortraitPictures(const GenContext& ctx);     // img\c_spell.png, img\c_story.png, img\c_back.png,
                                                       // img\chara_select.png, img\chara_icon.png, img\face.png
bool WritePanelPicture(const GenContext& ctx);         // img\ui_panel.png
bool WriteDialoguePortraits(const GenContext& ctx);    // img\portraits.png
bool WriteEndingScenes(const GenContext& ctx);         // img\ending1.jpg .. img\ending3.jpg
bool WriteGameIcons(const GenContext& ctx);            // img\icon.png; the desktop icons into ctx.icons
