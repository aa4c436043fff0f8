"""Texts of the equipment, shop and store screens, the simulated advertisement
and the simulated store that the first set of keys does not cover. Merged into
text_ui.UI and text_ui.SCENE.

Every entry is T(en_us, zh_tw, zh_cn, ja_jp, ko_kr, pt_br, id_id).
"""


def T(en, tw, cn, ja, ko, pt, id_):
    return dict(zip(["en_us", "zh_tw", "zh_cn", "ja_jp", "ko_kr", "pt_br", "id_id"],
                    (en, tw, cn, ja, ko, pt, id_)))


# key: (arguments, texts, where it is used)
UI = {
    "shop_price_money": (1, T("Price: ${0}", "價格：${0}", "价格：${0}", "価格：${0}", "가격: ${0}",
                              "Preço: ${0}", "Harga: ${0}"),
                         "shop page: the money a low-tier offer costs, {0} the amount"),
    "shop_price_diamond": (1, T("Price: {0} crystals", "價格：{0} 晶石", "价格：{0} 晶石",
                                "価格：クリスタル {0}", "가격: 크리스탈 {0}개", "Preço: {0} cristais",
                                "Harga: {0} kristal"),
                           "shop page: the crystals a mid or high offer costs, {0} the amount"),
    "shop_ads_seconds": (1, T("{0} sec", "{0} 秒", "{0} 秒", "{0}秒", "{0}초", "{0} s", "{0} dtk"),
                         "shop page: the advertisement button while it waits, {0} the seconds left"),
    "shop_bought": (1, T("{0} is yours.", "已購得「{0}」。", "已购得“{0}”。", "{0} を手に入れました。",
                         "{0}을(를) 구입했습니다.", "Você comprou {0}.", "{0} sudah menjadi milikmu."),
                    "shop page: a purchase succeeded, {0} the item's name"),
    "shop_ads_wait": (0, T("The next free crystals come when the timer runs out.",
                           "計時結束後才能再次領取免費晶石。", "计时结束后才能再次领取免费晶石。",
                           "タイマーが終わると次の無料クリスタルを受け取れます。",
                           "타이머가 끝나면 다음 무료 크리스탈을 받을 수 있습니다.",
                           "Os próximos cristais grátis chegam quando o tempo acabar.",
                           "Kristal gratis berikutnya tersedia saat waktunya habis."),
                      "shop page: the crystals button is waiting"),
    "store_pack": (1, T("{0} crystals", "{0} 晶石", "{0} 晶石", "クリスタル {0}", "크리스탈 {0}개",
                        "{0} cristais", "{0} kristal"),
                   "store page and purchase panel: a package, {0} its crystals"),
    "store_price": (1, T("{0}", "{0}", "{0}", "{0}", "{0}", "{0}", "{0}"),
                    "store page: a package's price, {0} the price in US dollars as the language writes it"),
    "store_price_simulated": (1, T("{0} (simulated: nothing is charged)", "{0}（模擬：不會收費）",
                                   "{0}（模拟：不会收费）", "{0}（シミュレーション：請求されません）",
                                   "{0} (모의 결제: 청구되지 않음)", "{0} (simulado: nada é cobrado)",
                                   "{0} (simulasi: tidak ada tagihan)"),
                              "purchase panel: the price, marked as simulated, {0} the price"),
    "store_credited": (1, T("{0} crystals were added.", "{0} 晶石已入帳。", "{0} 晶石已到账。",
                            "クリスタル {0} 個を追加しました。", "크리스탈 {0}개가 추가되었습니다.",
                            "{0} cristais foram adicionados.", "{0} kristal telah ditambahkan."),
                       "store page: a purchase was credited, {0} the crystals"),
    "store_cancelled": (0, T("Purchase cancelled. Nothing was charged or added.",
                             "已取消購買，沒有收費也沒有加入任何東西。", "已取消购买，没有收费也没有加入任何东西。",
                             "購入をキャンセルしました。請求も追加もありません。",
                             "구매를 취소했습니다. 청구나 지급은 없습니다.",
                             "Compra cancelada. Nada foi cobrado nem adicionado.",
                             "Pembelian dibatalkan. Tidak ada tagihan dan tidak ada yang ditambahkan."),
                        "store page: the player cancelled the purchase"),
    "store_failed": (1, T("The purchase failed: {0} Nothing was added.", "購買失敗：{0} 沒有加入任何東西。",
                          "购买失败：{0} 没有加入任何东西。", "購入に失敗しました：{0} 何も追加されていません。",
                          "구매에 실패했습니다: {0} 아무것도 추가되지 않았습니다.",
                          "A compra falhou: {0} Nada foi adicionado.",
                          "Pembelian gagal: {0} Tidak ada yang ditambahkan."),
                     "store page: the purchase failed, {0} the store's reason"),
    "ads_reward_in": (1, T("Reward in {0} s", "{0} 秒後獲得獎勵", "{0} 秒后获得奖励", "あと {0} 秒で報酬",
                           "{0}초 후 보상", "Recompensa em {0} s", "Hadiah dalam {0} dtk"),
                      "simulated advertisement: seconds until the reward, {0} the seconds"),
    "equip_merge_refused": (1, T("These items cannot be merged: {0}", "這些物品無法合鑄：{0}",
                                 "这些物品无法合铸：{0}", "これらのアイテムは合成できません：{0}",
                                 "이 아이템들은 합성할 수 없습니다: {0}",
                                 "Estes itens não podem ser fundidos: {0}",
                                 "Item-item ini tidak bisa digabungkan: {0}"),
                            "equipment page: a merge was refused, {0} the reason"),
}

# key: texts (labels without arguments)
SCENE = {
    "ui_equip_empty": T("No unequipped items.", "沒有未裝備的物品。", "没有未装备的物品。",
                        "未装備のアイテムはありません。", "장착하지 않은 아이템이 없습니다.",
                        "Nenhum item fora de uso.", "Tidak ada item yang belum dipakai."),
    "ui_equip_slots": T("Equipped", "已裝備", "已装备", "装備中", "장착 중", "Equipado", "Dipakai"),
    "ui_shop_empty": T("Sold out until tomorrow.", "今日已售完，明天再來。", "今日已售完，明天再来。",
                       "本日は売り切れです。", "오늘은 매진되었습니다.", "Esgotado até amanhã.",
                       "Habis terjual sampai besok."),
    "ui_buy": T("Buy", "購買", "购买", "購入", "구매", "Comprar", "Beli"),
    "ui_store_confirm": T("Confirm purchase", "確認購買", "确认购买", "購入の確認", "구매 확인",
                          "Confirmar compra", "Konfirmasi pembelian"),
    "ui_ads_title": T("Advertisement (simulated)", "廣告（模擬）", "广告（模拟）", "広告（シミュレーション）",
                      "광고 (모의)", "Anúncio (simulado)", "Iklan (simulasi)"),
    "ui_ads_earned": T("Reward earned", "已獲得獎勵", "已获得奖励", "報酬を獲得", "보상 획득",
                       "Recompensa obtida", "Hadiah didapat"),
    "ui_ads_close": T("Close", "關閉", "关闭", "閉じる", "닫기", "Fechar", "Tutup"),
    "ui_ads_banner": T("Banner advertisement (simulated)", "橫幅廣告（模擬）", "横幅广告（模拟）",
                       "バナー広告（シミュレーション）", "배너 광고 (모의)", "Anúncio em faixa (simulado)",
                       "Iklan banner (simulasi)"),
}
