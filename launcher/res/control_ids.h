#pragma once
// Ids of the resources and of the form's controls.

namespace tovi::res {

inline constexpr int IDR_MAINFRAME = 128;
inline constexpr int IDD_ABOUTBOX = 100;
inline constexpr int IDD_TOVI_FORM = 101;
inline constexpr int IDS_APP_TITLE = 57344;
inline constexpr int IDOK = 1;

inline constexpr int IDC_BUTTON00 = 129;  // .. 143, slot index 0 .. 14
inline constexpr int IDC_EDIT00 = 144;    // .. 158
inline constexpr int IDC_TAB00 = 159;
inline constexpr int IDC_STATIC_00 = 160;  // .. 163: reserved; the captions carry no id
inline constexpr int IDC_EDIT_THIS = 164;
inline constexpr int IDC_EDIT_TOTAL = 165;
inline constexpr int IDC_EDIT_AVR = 166;
inline constexpr int IDC_EDIT_COUNT = 167;
inline constexpr int IDC_HIST_LIST = 168;
inline constexpr int IDC_STATIC = 0xFFFF;  // "no id"

}  // namespace tovi::res
