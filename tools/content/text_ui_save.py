"""Texts of the save notices the game shows in its message panel: the save
was damaged and set aside, the disk is full, changes could not be written.
Each is the lead line; the details follow it. Merged into text_ui.SCENE.

Every entry is T(en_us, zh_tw, zh_cn, ja_jp, ko_kr, pt_br, id_id).
"""


def T(en, tw, cn, ja, ko, pt, id_):
    return dict(zip(["en_us", "zh_tw", "zh_cn", "ja_jp", "ko_kr", "pt_br", "id_id"],
                    (en, tw, cn, ja, ko, pt, id_)))


SCENE = {
    "save_notice_damaged": T(
        "Your save file was damaged. It was set aside untouched, and nothing was written over it.",
        "你的存檔已損壞。它已原封不動地另存一旁，沒有任何內容被覆寫。",
        "你的存档已损坏。它已原封不动地另存一旁，没有任何内容被覆盖。",
        "セーブデータが破損していました。そのまま別に保管し、上書きはしていません。",
        "저장 파일이 손상되었습니다. 그대로 따로 보관했으며 아무것도 덮어쓰지 않았습니다.",
        "Seu arquivo salvo estava danificado. Ele foi guardado à parte, intacto, e nada foi gravado por cima.",
        "Berkas simpananmu rusak. Berkas itu disisihkan tanpa diubah, dan tidak ada yang ditimpa."),
    "save_notice_disk_full": T(
        "Your progress could not be saved: the disk is full. The game keeps your changes and saves them as soon as there is room.",
        "無法儲存進度：磁碟已滿。遊戲會保留你的變更，一有空間就立即儲存。",
        "无法保存进度：磁盘已满。游戏会保留你的更改，一有空间就立即保存。",
        "進行状況を保存できません：ディスクがいっぱいです。変更は保持され、空きができしだい保存されます。",
        "진행 상황을 저장할 수 없습니다: 디스크가 가득 찼습니다. 변경 내용은 보관되며 공간이 생기면 바로 저장됩니다.",
        "Não foi possível salvar o progresso: o disco está cheio. O jogo guarda suas mudanças e as salva assim que houver espaço.",
        "Kemajuan tidak dapat disimpan: disk penuh. Permainan menyimpan perubahanmu dan menuliskannya begitu ada ruang."),
    "save_notice_not_written": T(
        "The latest changes could not be saved.",
        "最新的變更無法儲存。",
        "最新的更改无法保存。",
        "最新の変更を保存できませんでした。",
        "최근 변경 내용을 저장할 수 없습니다.",
        "As últimas mudanças não puderam ser salvas.",
        "Perubahan terakhir tidak dapat disimpan."),
}
