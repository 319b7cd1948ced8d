# A bought pet is shown with a golden ray spinning behind it; the ray goes with it when the player
# says hello and returns to the shop.
set DoneWithAgreement int 0
set StartingCharacter int 0
frames 1
set Quillby int 0
set Quillby_Active int 0
set Coins int 2000
tap 540 1500
wait 1
press shopButton
press buyFoxy
press confirmBuyButton
wait 1
expect objects {"objects": [{"name": "RewardRay"}]}
press petReceivedOkButton
wait 0.5
expect-not objects {"objects": [{"name": "RewardRay"}]}
