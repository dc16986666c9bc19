#pragma once
// The information screen SIS_FRMINFO: the program's version, the last
// update of the module and of this computer, the access type, the date and
// time with its UTC offset and the computer's name.
#include "ui/tela.h"

class QLabel;
class QPushButton;

namespace korv {

class TabStrip;

class SIS_FRMINFO : public TelaCiclo {
    Q_OBJECT
public:
    SIS_FRMINFO();

    TabStrip *TABINFO;
    QLabel *LBLSELECAO_;
    QLabel *LBLMAJUDA;
    QLabel *LBLMAJOR;
    QLabel *LBLMINOR;
    QLabel *LBLREVISION;
    QLabel *LBLDATAKORVANDE;
    QLabel *LBLINFOSISTEMA;
    QLabel *LBLTIPO;
    QLabel *LBLUTC;
    QLabel *LBLSISTEMAOPERACIONAL;
    QLabel *LBLVERSAOSIS;
    QLabel *LBLUSUARIOPC;
    QLabel *LBLCOMPANY;
    QLabel *LBLDATAHORA_ATUALIZACAO_SISTEMA;
    QLabel *LBLDATAHORA_ATUALIZACAO_SISTEMA_PC;
    QLabel *LBLDATAHORA_ATUALIZACAO_BCO;
    QLabel *LBLDATAHORA_ATUALIZACAO_BCOPC;
    QLabel *LBLDATAHORA_ATUALIZACAO_RELATORIO;
    QLabel *LBLDATAHORA_ATUALIZACAO_RELATORIOPC;
    QLabel *LBLCOMPUTADOR;
    QLabel *LBLRAM;
    QLabel *LBLPcTime;
    QLabel *LBLSysTime;
    QLabel *LBLTotalRegs;
    QLabel *LBLTotalLogs;
    QLabel *LBLLoadTime;
    QPushButton *BTOK;

    void BTOK_Click();
    void LBLMAJUDA_Click();

    void MOSTRAR_DADOS() override;
    void MOSTRAR_OBJETOS() override;

protected:
    bool eventFilter(QObject *o, QEvent *e) override;
    int numeroFormulario() const override { return 565; }
    QString localDe(const QString &rotina) const override;
    // The screen is identified, and its data shown, whatever the mode.
    void iniciarModo() override { identificar(); }
    void identificar() override;
    void mostrarDadosDoModo() override { MOSTRAR_DADOS(); }

private:
    void Form_Load();
    qint64 m_carga = 0;
};

// The per-user settings the information screen reads (section "Reg").
void setRegistroPrograma(const QString &progName, const QString &versao);

}  // namespace korv
