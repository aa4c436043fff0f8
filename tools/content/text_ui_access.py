"""Texts of the settings that change how the screens read and move: the text
size, the colour palette and less motion. Merged into text_ui.SCENE and
text_ui.UI.

Every entry is T(en_us, zh_tw, zh_cn, ja_jp, ko_kr, pt_br, id_id).
"""


def T(en, tw, cn, ja, ko, pt, id_):
    return dict(zip(["en_us", "zh_tw", "zh_cn", "ja_jp", "ko_kr", "pt_br", "id_id"],
                    (en, tw, cn, ja, ko, pt, id_)))


SCENE = {
    "ui_setting_text_size": T("Text size", "文字大小", "文字大小", "文字サイズ", "글자 크기", "Tamanho do texto",
                              "Ukuran teks"),
    "ui_setting_palette": T("Colours", "配色", "配色", "配色", "색상", "Cores", "Warna"),
    "ui_setting_palette_0": T("Usual", "標準", "标准", "標準", "기본", "Padrão", "Biasa"),
    "ui_setting_palette_1": T("Red–green safe", "紅綠色弱友善", "红绿色弱友好", "赤緑の色覚に配慮",
                              "적록 색약용", "Seguro p/ vermelho-verde", "Aman merah-hijau"),
    "ui_setting_palette_2": T("Blue–yellow safe", "藍黃色弱友善", "蓝黄色弱友好", "青黄の色覚に配慮",
                              "청황 색약용", "Seguro p/ azul-amarelo", "Aman biru-kuning"),
    "ui_setting_less_motion": T("Less motion", "減少動態", "减少动态", "動きを減らす", "움직임 줄이기",
                                "Menos movimento", "Kurangi gerakan"),
    "ui_setting_on": T("On", "開", "开", "オン", "켜짐", "Ligado", "Aktif"),
    "ui_setting_off": T("Off", "關", "关", "オフ", "꺼짐", "Desligado", "Nonaktif"),
}

# key: (arguments, texts, where it is used)
UI = {
    "ui_setting_text_size_value": (1, T("{0} %", "{0}%", "{0}%", "{0}%", "{0}%", "{0}%", "{0}%"),
                                   "settings: the text size button, {0} the size in percent"),
}
