"""Texts of the map and fight screens that the first set of keys does not
cover: the miss text of a damage number and the battle-speed button. Merged
into text_ui.SCENE.

Every entry is T(en_us, zh_tw, zh_cn, ja_jp, ko_kr, pt_br, id_id).
"""


def T(en, tw, cn, ja, ko, pt, id_):
    return dict(zip(["en_us", "zh_tw", "zh_cn", "ja_jp", "ko_kr", "pt_br", "id_id"],
                    (en, tw, cn, ja, ko, pt, id_)))


SCENE = {
    "ui_fight_miss": T("Miss", "未命中", "未命中", "ミス", "빗나감", "Errou", "Meleset"),
    "ui_fight_speed": T("Speed", "速度", "速度", "速度", "속도", "Vel.", "Laju"),
}
