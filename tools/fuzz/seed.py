#!/usr/bin/env python3
"""Writes the fuzzers' first inputs into OUT/{save,remote,answer}, mostly from the packaged tables."""
import json
import pathlib
import shutil
import sys

ROOT = pathlib.Path(__file__).resolve().parents[2]
MOST_ROWS = 3  # short inputs run faster

UPGRADE = {"id": 1100, "level": 2, "timeStamp": 5, "isUpgrading": True}
SAVE = {
    "xp": 400, "gold": 50, "ruby": 5, "energy": 3, "energyTimeStamp": 1.5e9, "unlimitedEnergyTimeStamp": 1.5e9,
    "IceCreamTimeStamp": 1.5e9, "unlimitedEnergyTime": 60, "gameResultRecords": [-1, 0, 1, 5, 6],
    "restaurantRewardRecords": [1], "itemStates": [{"id": 101000, "quantity": 1}, {"id": 102000, "quantity": 1}],
    "machineStates": [UPGRADE], "ingredientStates": [UPGRADE], "levelStates": [{"chapterId": 1, "id": 1, "level": 1}],
    "userID": "someone", "SaveTime": 1, "userIapValue": 1.99, "goldpassPurchased": [1], "goldPassZone": 0,
    "lvGPPurchase": 1, "battlePassData": [{"BPEXP": 1, "ClaimedDatas": [{"BPLevel": 1}]}],
}


def packaged(name):
    return json.loads((ROOT / "assets" / f"{name}.json").read_text(encoding="utf-8"))


def shortened(table):
    if isinstance(table, dict):
        return {key: shortened(value) for key, value in table.items()}
    return table[:MOST_ROWS] if isinstance(table, list) else table


def remote_documents():
    yield "level_1_1", packaged("config/LevelsData/level_1")[0]
    yield "res_config_1", packaged("config/RestaurantsData/res_config_1")
    yield "player_classify_data", packaged("config/player_classify_data")
    yield "achivement_datas", packaged("config/achivement")
    for key in ("GPLevel_1", "GPElements_1"):
        yield key, shortened(packaged("config/Events/GoldPass/" + key))
    for key in ("item_config", "iap_packs", "version_data", "daily_reward_data", "free_gift_data", "extrajob_data",
                "deviceid_data"):
        yield key, shortened(packaged("config/" + key))


def answers():
    gift = {"RubyAmount": 1, "GoldAmount": 2, "UnlimitedEnergyTime": 3, "ItemId": [101000], "ItemAmount": [1]}
    return [{"values": {"rate_config": "1"}}, {"accessToken": "token"}, {"userId": "someone", "idToken": "token"},
            {"data": {"url": "https://example.com/me.png"}}, {"code": 0, "result": {"giftType": 2, "gift": gift}},
            packaged("campaign/campaigns"), {"ClientID": "someone", "DateTime": 1, "GameData": SAVE}]


def main(out):
    seeds = {"save": [SAVE], "remote": [{key: table} for key, table in remote_documents()], "answer": answers()}
    for name, inputs in seeds.items():
        (out / name).mkdir(parents=True, exist_ok=True)
        for number, value in enumerate(inputs):
            (out / name / f"seed-{number}").write_text(json.dumps(value, separators=(",", ":")))
    for file in (ROOT / "tests/fixtures/saves").glob("*.dat"):
        shutil.copy(file, out / "save")


if __name__ == "__main__":
    main(pathlib.Path(sys.argv[1]))
