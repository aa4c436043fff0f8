"""Stub while balancing."""
UI_KEY_ARGS = {}
def buffer_names_en():
    return {}
def area_names():
    return {}
def language_assets(assets, enemy_keys):
    row = {"textKey": "language_name", "en_us": "English", "zh_tw": "繁體中文", "zh_cn": "简体中文",
           "ja_jp": "日本語", "ko_kr": "한국어", "pt_br": "Português", "id_id": "Bahasa Indonesia"}
    return {n: [row] for n in ["LanguageTable", "LanguageEnum", "LanguageAttribute", "LanguageItem",
               "LanguageCareer", "LanguageSkill", "LanguageMap", "LanguageQuest", "LanguageEnemy"]}
