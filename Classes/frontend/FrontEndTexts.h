#pragma once
// The front end's own text lines that belong to whoever publishes the game:
// the menu's brand line and the About screen's information panel.

namespace FrontEndTexts {

inline constexpr const char* kBrandLine = "Candy Link";
inline constexpr const char* kProductName = "游戏名称：糖果连连";
inline constexpr const char* kGameKind = "游戏类型：休闲益智";
inline constexpr const char* kCompany = "开发商  ：糖果工作室";
inline constexpr const char* kServicePhone = "客服电话：000-0000-0000";
inline constexpr const char* kVersion = "版本号   ：1.0";
inline constexpr const char* kRights = "本游戏版权归糖果工作室所有，保留所有权利。";

}  // namespace FrontEndTexts
