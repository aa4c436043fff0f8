"""Texts of the login, lobby, settings, career, skill and quest screens that
the first set of keys does not cover: the refusals a player can reach and the
empty states. Merged into text_ui.UI and text_ui.SCENE.

Every entry is T(en_us, zh_tw, zh_cn, ja_jp, ko_kr, pt_br, id_id).
"""


def T(en, tw, cn, ja, ko, pt, id_):
    return dict(zip(["en_us", "zh_tw", "zh_cn", "ja_jp", "ko_kr", "pt_br", "id_id"],
                    (en, tw, cn, ja, ko, pt, id_)))


# key: (arguments, texts, where it is used)
UI = {
    "login_name_empty": (0, T("Please enter a name.", "請輸入名字。", "请输入名字。",
                              "名前を入力してください。", "이름을 입력하세요.",
                              "Digite um nome.", "Masukkan nama."),
                         "login page: the name was empty or only spaces"),
    "login_name_long": (1, T("A name has at most {0} characters.", "名字最多 {0} 個字。",
                             "名字最多 {0} 个字。", "名前は {0} 文字までです。",
                             "이름은 최대 {0}자입니다.", "Um nome tem no máximo {0} caracteres.",
                             "Nama paling banyak {0} karakter."),
                        "login page: the name was too long, {0} the longest length"),
    "login_name_control": (0, T("A name cannot contain control or formatting characters.",
                                "名字不能含有控制字元或格式字元。",
                                "名字不能含有控制字符或格式字符。", "名前に制御文字や書式文字は使えません。",
                                "이름에 제어 문자나 서식 문자를 쓸 수 없습니다.",
                                "Um nome não pode conter caracteres de controle ou de formatação.",
                                "Nama tidak boleh berisi karakter kontrol atau format."),
                           "login page: the name held a control or format character (bidi controls included)"),
    "login_name_undrawable": (1, T("The game cannot show the character {0}. Please choose another.",
                                   "遊戲無法顯示字元 {0}，請換一個。", "游戏无法显示字符 {0}，请换一个。",
                                   "文字 {0} はゲームで表示できません。別の文字を選んでください。",
                                   "게임에서 {0} 문자를 표시할 수 없어요. 다른 문자를 골라 주세요.",
                                   "O jogo não consegue mostrar o caractere {0}. Escolha outro.",
                                   "Game tidak dapat menampilkan karakter {0}. Pilih karakter lain."),
                              "login page: the name held a character no font draws, {0} its code (U+1F1E7)"),
    "login_name_marks": (0, T("A character of the name holds too many accents or marks.",
                              "名字中有字元帶有過多的附加符號。", "名字中有字符带有过多的附加符号。",
                              "名前の文字に記号や装飾が付きすぎています。",
                              "이름의 한 글자에 기호나 악센트가 너무 많이 붙어 있어요.",
                              "Um caractere do nome tem acentos ou marcas demais.",
                              "Satu karakter pada nama memiliki terlalu banyak aksen atau tanda."),
                         "login page: one character of the name carries more than ten code points"),
    "career_locked": (1, T("{0} is still locked. Raise the career before it to open it.",
                           "{0} 尚未解鎖。提升前一個職業的等級即可開啟。",
                           "{0} 尚未解锁。提升前一个职业的等级即可开启。",
                           "{0} はまだ解放されていません。前の職業のレベルを上げると解放されます。",
                           "{0}은(는) 아직 잠겨 있습니다. 이전 직업의 레벨을 올리면 열립니다.",
                           "{0} ainda está bloqueada. Evolua a carreira anterior para liberá-la.",
                           "{0} masih terkunci. Naikkan profesi sebelumnya untuk membukanya."),
                      "career page: a successor without a record, {0} the career's name"),
    "skill_lack_points": (2, T("Not enough skill points: you have {0}, this level costs {1}.",
                               "技能點不足：目前擁有 {0}，此等級需要 {1}。",
                               "技能点不足：目前拥有 {0}，此等级需要 {1}。",
                               "スキルポイントが足りません：所持 {0}、必要 {1}。",
                               "스킬 포인트가 부족합니다: 보유 {0}, 필요 {1}.",
                               "Pontos de habilidade insuficientes: você tem {0}, este nível custa {1}.",
                               "Poin keahlian tidak cukup: kamu punya {0}, level ini butuh {1}."),
                          "skill page: a refused upgrade, {0} points owned, {1} the cost"),
    "skill_upgrade_cost": (2, T("Skill points: {0} owned, this level costs {1}.",
                                "技能點：擁有 {0}，此等級消耗 {1}。", "技能点：拥有 {0}，此等级消耗 {1}。",
                                "スキルポイント：所持 {0}、このレベルに {1} 必要。",
                                "스킬 포인트: 보유 {0}, 이 레벨에 {1} 필요.",
                                "Pontos de habilidade: você tem {0}, este nível custa {1}.",
                                "Poin keahlian: punya {0}, level ini butuh {1}."),
                           "skill page: the upgrade preview's last line, {0} points owned, {1} the cost"),
    "skill_active": (0, T("Active skill: used every third action", "主動技能：每三次行動施放一次",
                          "主动技能：每三次行动施放一次", "アクティブスキル：3回の行動ごとに発動",
                          "액티브 스킬: 세 번 행동할 때마다 발동", "Habilidade ativa: usada a cada três ações",
                          "Keahlian aktif: dipakai setiap tiga aksi"),
                     "skill page: the preview's kind line of an active skill"),
    "skill_passive": (0, T("Passive skill: always in effect", "被動技能：永久生效", "被动技能：永久生效",
                           "パッシブスキル：常に有効", "패시브 스킬: 항상 적용", "Habilidade passiva: sempre ativa",
                           "Keahlian pasif: selalu aktif"),
                      "skill page: the preview's kind line of a passive skill"),
    "skill_bonus_always": (0, T("Always in effect:", "永久加成：", "永久加成：", "常時ボーナス：",
                                "상시 보너스:", "Sempre ativo:", "Selalu berlaku:"),
                           "skill page: heading of the preview's lines of the lasting bonus of an active skill"),
    "quest_empty": (0, T("No quests on this tab right now. New ones arrive with the next day or week.",
                         "這個分頁目前沒有任務。新任務將於次日或下週刷新。",
                         "这个分页目前没有任务。新任务将于次日或下周刷新。",
                         "このタブには今クエストがありません。次の日か週に新しいクエストが届きます。",
                         "이 탭에는 지금 퀘스트가 없습니다. 다음 날이나 다음 주에 새 퀘스트가 옵니다.",
                         "Nenhuma missão nesta aba agora. Novas chegam no próximo dia ou semana.",
                         "Belum ada misi di tab ini. Misi baru datang pada hari atau minggu berikutnya."),
                    "quest page: the tab has no quests"),
    "page_coming": (0, T("This place opens soon.", "這裡即將開放。", "这里即将开放。",
                         "ここはまもなく開放されます。", "이곳은 곧 열립니다.",
                         "Este lugar abre em breve.", "Tempat ini segera dibuka."),
                    "lobby: a destination whose page is not in the game yet"),
}

# Labels placed in the scene.
SCENE = {
    "ui_setting_credits": T("Credits", "製作群", "制作人员", "クレジット", "크레디트", "Créditos", "Kredit"),
    # The credits panel's text: who made the game, the licences, where to read more.
    "ui_credits_text": T(
        "Tolvane was made by the Tolvane team.\n\n"
        "The pictures, sounds, music, maps and stories are our own work. Many pictures use icon "
        "shapes from game-icons.net by Lorc, Delapouite and other contributors, under the Creative "
        "Commons Attribution 3.0 licence (CC BY 3.0). Text is set in the free fonts DejaVu Sans and "
        "Noto Sans CJK, each under its own licence.\n\n"
        "The full list of sources and licences is in the file CREDITS.md in the game's data folder.\n\n"
        "Thank you for playing!",
        "《托爾凡》由托爾凡團隊製作。\n\n"
        "遊戲中的圖像、音效、音樂、地圖與故事皆為我們的原創作品。許多圖像使用了 game-icons.net 上由 "
        "Lorc、Delapouite 及其他貢獻者製作的圖示造型，依創用 CC 姓名標示 3.0 授權（CC BY 3.0）使用。"
        "文字使用免費字型 DejaVu Sans 與 Noto Sans CJK，各自依其授權條款使用。\n\n"
        "完整的來源與授權清單，請見遊戲資料夾中的 CREDITS.md 檔案。\n\n"
        "感謝你的遊玩！",
        "《托尔凡》由托尔凡团队制作。\n\n"
        "游戏中的图像、音效、音乐、地图与故事均为我们的原创作品。许多图像使用了 game-icons.net 上由 "
        "Lorc、Delapouite 及其他贡献者制作的图标造型，依知识共享署名 3.0 许可协议（CC BY 3.0）使用。"
        "文字使用免费字体 DejaVu Sans 与 Noto Sans CJK，各自依其许可条款使用。\n\n"
        "完整的来源与许可清单，请见游戏数据文件夹中的 CREDITS.md 文件。\n\n"
        "感谢你的游玩！",
        "『トルヴァーン』はトルヴァーン制作チームが作りました。\n\n"
        "画像、効果音、音楽、マップ、物語はすべて私たちのオリジナルです。多くの画像には、Lorc、"
        "Delapouite ほか game-icons.net の制作者によるアイコンの図形を、クリエイティブ・コモンズ 表示 "
        "3.0 ライセンス（CC BY 3.0）のもとで使っています。文字は無料のフォント DejaVu Sans と Noto "
        "Sans CJK で表示しており、それぞれのライセンスに従っています。\n\n"
        "素材とライセンスの一覧は、ゲームのデータフォルダーにある CREDITS.md ファイルにあります。\n\n"
        "遊んでくれてありがとう！",
        "《톨바네》는 톨바네 팀이 만들었습니다.\n\n"
        "그림, 효과음, 음악, 지도와 이야기는 모두 저희가 직접 만들었습니다. 많은 그림에 game-icons.net의 "
        "Lorc, Delapouite 및 다른 기여자들이 만든 아이콘 모양을 크리에이티브 커먼즈 저작자표시 3.0 "
        "라이선스(CC BY 3.0)에 따라 사용했습니다. 글자는 무료 글꼴 DejaVu Sans와 Noto Sans CJK로 "
        "표시하며, 각 글꼴의 라이선스를 따릅니다.\n\n"
        "전체 출처와 라이선스 목록은 게임 데이터 폴더의 CREDITS.md 파일에 있습니다.\n\n"
        "플레이해 주셔서 감사합니다!",
        "Tolvane foi feito pela equipe Tolvane.\n\n"
        "As imagens, os sons, a música, os mapas e as histórias são obra nossa. Muitas imagens usam "
        "formas de ícones do game-icons.net, de Lorc, Delapouite e outros colaboradores, sob a licença "
        "Creative Commons Atribuição 3.0 (CC BY 3.0). Os textos usam as fontes livres DejaVu Sans e "
        "Noto Sans CJK, cada uma sob a sua própria licença.\n\n"
        "A lista completa de fontes e licenças está no arquivo CREDITS.md, na pasta de dados do jogo.\n\n"
        "Obrigado por jogar!",
        "Tolvane dibuat oleh tim Tolvane.\n\n"
        "Gambar, suara, musik, peta, dan cerita adalah karya kami sendiri. Banyak gambar memakai bentuk "
        "ikon dari game-icons.net karya Lorc, Delapouite, dan kontributor lain, dengan lisensi Creative "
        "Commons Atribusi 3.0 (CC BY 3.0). Teks ditampilkan dengan fon gratis DejaVu Sans dan Noto Sans "
        "CJK, masing-masing dengan lisensinya sendiri.\n\n"
        "Daftar lengkap sumber dan lisensi ada di berkas CREDITS.md di folder data game.\n\n"
        "Terima kasih sudah bermain!"),
    "ui_setting_version": T("Version", "版本", "版本", "バージョン", "버전", "Versão", "Versi"),
    "ui_skill_attributes": T("Attributes", "屬性", "属性", "能力値", "능력치", "Atributos", "Atribut"),
    "ui_skill_taught": T("Career skills", "此職業的技能", "此职业的技能", "この職業のスキル",
                         "이 직업의 스킬", "Habilidades desta carreira", "Keahlian profesi ini"),
    "ui_career_locked": T("Locked", "未解鎖", "未解锁", "未解放", "잠김", "Bloqueada", "Terkunci"),
    "ui_skill_upgrade": T("Learn", "學習", "学习", "習得", "배우기", "Aprender", "Pelajari"),
    # The same button on a skill already learned.
}
