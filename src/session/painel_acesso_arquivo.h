#pragma once
// The file access sub-screen SIS_SUBFRMACESSOARQUIVO: drive, folder and
// file lists to find the file of an electronic invoice. It hands back the
// full path of the file clicked last (caminhoArquivo) to whoever opens it.
#include "ui/tela.h"

class QFrame;
class QLabel;
class QPushButton;

namespace korv {

class ListaArquivos;
class ListaPastas;
class ListaUnidades;

class SIS_SUBFRMACESSOARQUIVO : public Tela {
    Q_OBJECT
public:
    SIS_SUBFRMACESSOARQUIVO();

    QFrame *FRAARQUIVO;
    ListaUnidades *Drive1;
    ListaPastas *DIRARQUIVONFE;
    ListaArquivos *File1;
    QLabel *LBLDIRETORIO;
    QLabel *LBLARQUIVO;
    QComboBox *CMBTIPODEARQUIVO;
    QPushButton *BTCONFIRMAR_PRODSEL;
    QPushButton *BTCANCELAR_PRODSERV;
    QPushButton *BTSAIR;

    // The folder's path and the name of the file clicked last; empty
    // while no file was clicked.
    QString caminhoArquivo() const;

    void BTCANCELAR_PRODSERV_Click();
    void BTCONFIRMAR_PRODSEL_Click();
    void BTSAIR_Click();
    void DIRARQUIVONFE_Change();
    void DIRARQUIVONFE_Click();
    void Drive1_Change();
    void File1_Click();

private:
    void Form_Load();
    void INICIAR_TELA();
    void CARREGAR_COMBO();
    void mostrarPasta(const QString &padrao);
};

}  // namespace korv
