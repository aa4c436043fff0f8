"""Texts of what the game tells the player happened: the walk's result, the
level-up moment, the reward panel, the badges and the notices. Merged into
text_ui.UI.

Every entry is T(en_us, zh_tw, zh_cn, ja_jp, ko_kr, pt_br, id_id).
"""


def T(en, tw, cn, ja, ko, pt, id_):
    return dict(zip(["en_us", "zh_tw", "zh_cn", "ja_jp", "ko_kr", "pt_br", "id_id"],
                    (en, tw, cn, ja, ko, pt, id_)))


# key: (arguments, texts, where it is used)
UI = {
    # The walk's result ------------------------------------------------------
    "ui_result_title": (0, T("Walk result", "行程結算", "行程结算", "探索の成果", "여정 결과",
                             "Resultado", "Hasil perjalanan"),
                        "walk result panel: title"),
    "ui_result_km": (0, T("Distance", "距離", "距离", "距離", "거리", "Distância", "Jarak"),
                     "walk result panel: caption of the kilometres covered of those chosen"),
    "ui_result_enemies": (0, T("Enemies defeated", "擊敗敵人", "击败敌人", "倒した敵", "처치한 적",
                               "Inimigos vencidos", "Musuh dikalahkan"),
                          "walk result panel: caption of the enemies defeated"),
    "ui_result_enemies_boss": (2, T("{0} + {1} boss", "{0} + 首領 {1}", "{0} + 首领 {1}",
                                    "{0} + ボス {1}", "{0} + 보스 {1}", "{0} + {1} chefe",
                                    "{0} + {1} bos"),
                               "walk result panel: {0} enemies, {1} bosses defeated"),
    "ui_result_exp": (0, T("Experience", "經驗", "经验", "経験値", "경험치", "Experiência", "Pengalaman"),
                      "walk result panel: caption of the experience gained"),
    "ui_result_level_caption": (0, T("Career level", "職業等級", "职业等级", "職業レベル", "직업 레벨",
                                     "Nível da carreira", "Level karier"),
                                "walk result panel: caption of the career's level"),
    "ui_result_level": (1, T("Lv{0}", "Lv{0}", "Lv{0}", "Lv{0}", "Lv{0}", "Lv{0}", "Lv{0}"),
                        "walk result panel: the career's level, no level gained"),
    "ui_result_level_up": (2, T("Lv{0} → Lv{1}", "Lv{0} → Lv{1}", "Lv{0} → Lv{1}", "Lv{0} → Lv{1}",
                                "Lv{0} → Lv{1}", "Lv{0} → Lv{1}", "Lv{0} → Lv{1}"),
                           "walk result panel: {0} the level before the walk, {1} after"),
    "ui_result_points": (0, T("Skill points", "技能點", "技能点", "スキルポイント", "스킬 포인트",
                              "Pontos de habilidade", "Poin skill"),
                         "walk result panel: caption of the skill points gained"),
    "ui_result_money": (0, T("Money", "金錢", "金钱", "お金", "돈", "Dinheiro", "Uang"),
                        "walk result panel: caption of the money gained"),
    "ui_result_items": (0, T("Items found", "拾獲物品", "拾获物品", "拾った品", "획득한 아이템",
                             "Itens achados", "Barang ditemukan"),
                        "walk result panel: caption of the items found"),
    "ui_result_no_items": (0, T("Nothing found this time", "這次沒有拾獲物品", "这次没有拾获物品",
                                "今回は何も拾えなかった", "이번에는 얻은 것이 없습니다",
                                "Nada achado desta vez", "Tidak ada temuan kali ini"),
                           "walk result panel: no item was found"),
}

UI.update({
    # The level-up moment ----------------------------------------------------
    "ui_levelup": (1, T("Level up! Lv{0}", "升級！Lv{0}", "升级！Lv{0}", "レベルアップ！Lv{0}",
                        "레벨 업! Lv{0}", "Subiu de nível! Lv{0}", "Naik level! Lv{0}"),
                   "fight page: the career in use reached level {0}"),
})

UI.update({
    # The reward panel -------------------------------------------------------
    "ui_reward_title": (0, T("You received", "獲得獎勵", "获得奖励", "受け取った", "받은 보상",
                             "Você recebeu", "Kamu menerima"),
                        "reward panel: title"),
    "ui_reward_quest": (1, T("Quest done: {0}", "任務完成：{0}", "任务完成：{0}", "クエスト達成：{0}",
                             "퀘스트 완료: {0}", "Missão cumprida: {0}", "Misi selesai: {0}"),
                        "reward panel: a claimed quest, {0} its name"),
    "ui_reward_to_gear": (0, T("Find it on the gear page.", "可在裝備頁面查看。", "可在装备页面查看。",
                               "装備画面で確認できます。", "장비 화면에서 확인하세요.",
                               "Veja na página de equipamento.", "Lihat di halaman perlengkapan."),
                          "reward panel: items went to the inventory, shown on the gear page"),
})

UI.update({
    # Badges and marks -------------------------------------------------------
    "ui_item_new": (0, T("NEW", "新", "新", "NEW", "NEW", "NOVO", "BARU"),
                    "equipment page: the mark on an item not yet looked at"),
})

UI.update({
    # Saying what is needed --------------------------------------------------
    "ui_career_locked_lv": (1, T("Locked · Lv{0}", "未解鎖 · Lv{0}", "未解锁 · Lv{0}", "未解放 · Lv{0}",
                                 "잠김 · Lv{0}", "Fechada · Lv{0}", "Terkunci · Lv{0}"),
                            "career card: a locked career, {0} the level the career before it needs"),
    "ui_career_openable": (0, T("Ready to open", "可開啟", "可开启", "解放できる", "개방 가능",
                                "Pode abrir", "Siap dibuka"),
                           "career card: unlocked, not yet opened"),
    "career_locked_need": (2, T("It opens when {0} reaches Lv{1}.", "當「{0}」達到 Lv{1} 時開啟。",
                                "当“{0}”达到 Lv{1} 时开启。", "{0}がLv{1}になると解放される。",
                                "{0}이(가) Lv{1}에 도달하면 열립니다.", "Abre quando {0} chegar ao Lv{1}.",
                                "Terbuka saat {0} mencapai Lv{1}."),
                           "career page: a locked career, {0} the career before it, {1} the level it needs"),
})

UI.update({
    "ui_skill_level_up": (0, T("Upgrade", "升級", "升级", "強化", "강화", "Melhorar", "Tingkatkan"),
                          "skill page: the button of a skill already learned"),
    "ui_skill_kind_passive": (0, T("Passive", "被動", "被动", "パッシブ", "패시브", "Passiva", "Pasif"),
                              "skill page: a skill row's kind, always in effect"),
    "ui_skill_kind_active": (0, T("Active", "主動", "主动", "アクティブ", "액티브", "Ativa", "Aktif"),
                             "skill page: a skill row's kind, used in the fight"),
})

UI.update({
    # The first-walk guide ---------------------------------------------------
    "ui_guide_walk": (0, T("Tap Walk to set out on the road.", "點擊「出發」踏上旅途。", "点击“出发”踏上旅途。",
                           "「出発」をタップして旅に出よう。", "'출발'을 눌러 길을 떠나세요.",
                           "Toque em Caminhar para pegar a estrada.", "Ketuk Jalan untuk memulai perjalanan."),
                      "first-walk guide: pointing at the lobby's walk button"),
    "ui_guide_start": (0, T("Choose how far to go, then tap Start Walking.", "選擇要走多遠，然後點擊「開始行進」。",
                            "选择要走多远，然后点击“开始行进”。", "距離を選んで「出発する」をタップしよう。",
                            "얼마나 갈지 정한 뒤 '여정 시작'을 누르세요.",
                            "Escolha a distância e toque em Começar a caminhar.",
                            "Pilih seberapa jauh, lalu ketuk Mulai Berjalan."),
                       "first-walk guide: pointing at the map page's start button"),
    "ui_guide_result": (0, T("This is what your walk earned. Tap OK to go on.", "這是本次行程的收穫。點擊確定繼續。",
                             "这是本次行程的收获。点击确定继续。", "これが今回の探索の成果。OKで続けよう。",
                             "이번 여정에서 얻은 것입니다. 확인을 눌러 계속하세요.",
                             "Isto é o que sua caminhada rendeu. Toque em OK para seguir.",
                             "Inilah hasil perjalananmu. Ketuk OK untuk lanjut."),
                        "first-walk guide: pointing at the walk result's OK"),
})

UI.update({
    # The new day ------------------------------------------------------------
    "ui_new_day_title": (0, T("A new day", "新的一天", "新的一天", "新しい一日", "새로운 하루",
                              "Um novo dia", "Hari baru"),
                         "new-day notice: title"),
    "ui_new_day": (0, T("New daily quests and new shop offers are waiting for you.",
                        "新的每日任務和商店商品正在等著你。", "新的每日任务和商店商品正在等着你。",
                        "新しいデイリークエストとショップの品が待っている。",
                        "새로운 일일 퀘스트와 상점 상품이 기다리고 있습니다.",
                        "Novas missões diárias e novas ofertas na loja esperam por você.",
                        "Misi harian baru dan penawaran toko baru sudah menunggumu."),
                   "new-day notice: the first start or the first look after midnight UTC of a new day"),
})
