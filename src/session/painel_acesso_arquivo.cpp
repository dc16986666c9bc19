#include "session/painel_acesso_arquivo.h"
#include "ui/kit.h"

#include "session/painel_arquivos.h"

#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

namespace korv {

SIS_SUBFRMACESSOARQUIVO::SIS_SUBFRMACESSOARQUIVO() {
    setObjectName(QStringLiteral("SIS_SUBFRMACESSOARQUIVO"));
    setWindowTitle(QStringLiteral("ACESSO ARQUIVO"));
    setFixedSize(kit::px(9000), kit::px(6600));
    CMBSEL->hide();

    BTCONFIRMAR_PRODSEL = kit::botaoDaBarra(this, "BTCONFIRMAR_PRODSEL", "CONFIRMAR", 5640, QStyle::SP_DialogApplyButton);
    BTCANCELAR_PRODSERV = kit::botaoDaBarra(this, "BTCANCELAR_PRODSERV", "CANCELAR", 6720, QStyle::SP_DialogCancelButton);
    BTSAIR = kit::botaoDaBarra(this, "BTSAIR", "SAIR", 7800, QStyle::SP_DialogCloseButton);

    FRAARQUIVO = kit::moldura(this, "FRAARQUIVO", 120, 1080, 8760, 5400, {.forma = QFrame::Box});
    kit::rotulo(FRAARQUIVO, nullptr, QStringLiteral("ARQUIVO DA NFe P/EMITIR"));
    Drive1 = new ListaUnidades(FRAARQUIVO);
    Drive1->setObjectName(QStringLiteral("Drive1"));
    kit::colocar(Drive1, 120, 360, 4000, 315);
    DIRARQUIVONFE = new ListaPastas(FRAARQUIVO);
    DIRARQUIVONFE->setObjectName(QStringLiteral("DIRARQUIVONFE"));
    kit::colocar(DIRARQUIVONFE, 120, 720, 4000, 3600);
    File1 = new ListaArquivos(FRAARQUIVO);
    File1->setObjectName(QStringLiteral("File1"));
    kit::colocar(File1, 4320, 720, 4300, 3600);
    kit::rotulo(FRAARQUIVO, nullptr, QStringLiteral("DIRETORIO:"), 120, 4440, 1100, 255);
    LBLDIRETORIO = kit::rotulo(FRAARQUIVO, "LBLDIRETORIO", QString(), 1260, 4440, 7300, 255);
    LBLARQUIVO = kit::rotulo(FRAARQUIVO, "LBLARQUIVO", QString(), 1260, 4800, 7300, 255);
    LBLARQUIVO->hide();
    kit::rotulo(FRAARQUIVO, nullptr, QStringLiteral("TIPO DE ARQUIVO"), 4320, 120, 2000, 255);
    CMBTIPODEARQUIVO = kit::combo(FRAARQUIVO, "CMBTIPODEARQUIVO", 4320, 360, 2000, 315);

    // The lists start on the program's current folder; the folder label
    // fills at the first change.
    File1->setPath(DIRARQUIVONFE->Path());

    connect(BTCONFIRMAR_PRODSEL, &QPushButton::clicked, this, [this] { BTCONFIRMAR_PRODSEL_Click(); });
    connect(BTCANCELAR_PRODSERV, &QPushButton::clicked, this, [this] { BTCANCELAR_PRODSERV_Click(); });
    connect(BTSAIR, &QPushButton::clicked, this, [this] { BTSAIR_Click(); });
    connect(Drive1, &ListaUnidades::Change, this, [this] { Drive1_Change(); });
    connect(DIRARQUIVONFE, &ListaPastas::Change, this, [this] { DIRARQUIVONFE_Change(); });
    connect(DIRARQUIVONFE, &ListaPastas::Click, this, [this] { DIRARQUIVONFE_Click(); });
    connect(File1, &ListaArquivos::Click, this, [this] { File1_Click(); });
    Form_Load();
}

void SIS_SUBFRMACESSOARQUIVO::Form_Load() { INICIAR_TELA(); }

void SIS_SUBFRMACESSOARQUIVO::INICIAR_TELA() {
    tratar("S220013", "INICIAR_TELA", [&] { CARREGAR_COMBO(); });
}

void SIS_SUBFRMACESSOARQUIVO::CARREGAR_COMBO() {
    tratar("S220012", "CARREGAR_COMBO", [&] {
        CMBTIPODEARQUIVO->clear();
        CMBTIPODEARQUIVO->addItems({QStringLiteral("TODOS"), QStringLiteral("*.XML"), QStringLiteral("TODOS")});
    });
}

void SIS_SUBFRMACESSOARQUIVO::mostrarPasta(const QString &padrao) {
    LBLDIRETORIO->setText(DIRARQUIVONFE->Path());
    File1->setPattern(padrao);
    File1->setPath(DIRARQUIVONFE->Path());
    LBLARQUIVO->clear();
    LBLARQUIVO->hide();
}

void SIS_SUBFRMACESSOARQUIVO::DIRARQUIVONFE_Change() {
    tratar("S220005", "DIRARQUIVONFE_Change", [&] { mostrarPasta(QStringLiteral("*.*")); });
}

void SIS_SUBFRMACESSOARQUIVO::DIRARQUIVONFE_Click() {
    tratar("S220006", "DIRARQUIVONFE_Click", [&] { mostrarPasta(QStringLiteral("*.XML")); });
}

void SIS_SUBFRMACESSOARQUIVO::Drive1_Change() {
    tratar("S220010", "Drive1_Change", [&] { DIRARQUIVONFE->setPath(Drive1->Drive()); });
}

void SIS_SUBFRMACESSOARQUIVO::File1_Click() {
    tratar("S220011", "File1_Click", [&] {
        LBLARQUIVO->show();
        LBLARQUIVO->setText(File1->FileName());
    });
}

QString SIS_SUBFRMACESSOARQUIVO::caminhoArquivo() const {
    if (LBLARQUIVO->text().isEmpty()) return QString();
    return QDir(DIRARQUIVONFE->Path()).filePath(LBLARQUIVO->text());
}

void SIS_SUBFRMACESSOARQUIVO::BTCONFIRMAR_PRODSEL_Click() {
    tratar("S220003", "BTCONFIRMAR_PRODSEL_Click", [&] { BTSAIR_Click(); });
}

void SIS_SUBFRMACESSOARQUIVO::BTSAIR_Click() {
    tratar("S220004", "BTSAIR_Click", [&] { descarregar(); });
}

void SIS_SUBFRMACESSOARQUIVO::BTCANCELAR_PRODSERV_Click() {
    tratar("S220002", "BTCANCELAR_PRODSERV_Click", [&] {
        LBLPROCESSO = QStringLiteral("INICIAR");
        INICIAR_TELA();
    });
}

}  // namespace korv
