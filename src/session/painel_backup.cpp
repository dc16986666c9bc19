#include "session/painel_backup.h"
#include "session/painel_medidas.h"
#include "ui/kit.h"

#include "platform/flexgrid.h"
#include "session/painel_arquivos.h"

#include <QFrame>
#include <QHash>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

namespace korv {

SIS_FRMBKPSISTEMA::SIS_FRMBKPSISTEMA() {
    setObjectName(QStringLiteral("SIS_FRMBKPSISTEMA"));
    setWindowTitle(QStringLiteral("BACK UP DO SISTEMA"));
    setFixedSize(kit::px(9000), kit::px(7200));

    BtSalvar = kit::botaoDaBarra(this, "BtSalvar", "Salvar", 5640, QStyle::SP_DialogSaveButton);
    BTCancel = kit::botaoDaBarra(this, "BTCancel", "&Cancelar", 6720, QStyle::SP_DialogCancelButton);
    BTSAIR = kit::botaoDaBarra(this, "BTSAIR", "SAIR", 7800, QStyle::SP_DialogCloseButton);

    FRAOPCAO = kit::moldura(this, "FRAOPCAO", 120, 1080, 8760, 1335, {.forma = QFrame::Box});
    auto *selecione = kit::rotulo(FRAOPCAO, nullptr, QStringLiteral("SELECIONE"));
    LBLSELECAO_ = kit::rotulo(FRAOPCAO, "LBLSELECAO", QString(), 120, 240, 4500, 315);
    CMBSEL->setParent(FRAOPCAO);
    kit::colocar(CMBSEL, 120, 600, 4500, 315);
    LBLAJUDA = kit::rotulo(FRAOPCAO, "LBLAJUDA", QString(), 4740, 240, 3900, 1005, {.quebrar = true});
    painel::legendaNoQuadro(FRAOPCAO, selecione);

    GRIDDADOS = kit::grade(this, "GRIDDADOS", 120, 2520, 8760, 4560);

    FRADADOS = kit::moldura(this, "FRADADOS", 120, 2520, 8760, 4560, {.forma = QFrame::Box});
    Drive1 = new ListaUnidades(FRADADOS);
    Drive1->setObjectName(QStringLiteral("Drive1"));
    kit::colocar(Drive1, 120, 120, 4000, 315);
    Dir1 = new ListaPastas(FRADADOS);
    Dir1->setObjectName(QStringLiteral("Dir1"));
    kit::colocar(Dir1, 120, 480, 4000, 3900);
    // The instruction, in a picture box of its own.
    QFrame *caixa = kit::moldura(FRADADOS, nullptr, 4320, 120, 4300, 1500, {.forma = QFrame::Panel});
    kit::rotulo(caixa, nullptr,
                QStringLiteral("SELECIONE AS OPÇOES DE BACKUP ,INFORME O DIRETORIO ONDE O BACKUP SERA ARMAZENADO E "
                               "TECLE SALVAR PRA DAR INICIO AO PROCESSO"),
                60, 60, 4180, 1380, {.quebrar = true});
    LBLBACKUP = kit::rotulo(FRADADOS, "LBLBACKUP", QString(), 4320, 1800, 4300, 600, {.quebrar = true});

    connect(BTSAIR, &QPushButton::clicked, this, [this] { BTSAIR_Click(); });
    connect(BTCancel, &QPushButton::clicked, this, [this] { BTCancel_Click(); });
    connect(Drive1, &ListaUnidades::Change, this, [this] { Drive1_Change(); });
    connect(Dir1, &ListaPastas::Change, this, [this] { Dir1_Change(); });
    Form_Load();
}

void SIS_FRMBKPSISTEMA::Form_Load() {
    tratar("S214000", "Form_Load", [&] {
        LBLFORMULARIO = QStringLiteral("BACKUP KORVANDE");
        LBLPROCESSO = QStringLiteral("INICIAR");
        INICIAR_TELA();
    });
}

QString SIS_FRMBKPSISTEMA::localDe(const QString &rotina) const {
    static const QHash<QString, QString> locais{{QStringLiteral("IDENTIFICAR_FORMULARIO"), QStringLiteral("S214001")},
                                                {QStringLiteral("INICIAR_TELA"), QStringLiteral("S214002")},
                                                {QStringLiteral("MOSTRAR_OBJETOS"), QStringLiteral("S214006")},
                                                // the option's process lookup as well as the new mode
                                                {QStringLiteral("CMBSEL_Click"), QStringLiteral("S214013")}};
    return locais.value(rotina);
}

void SIS_FRMBKPSISTEMA::aposIdentificar() { LBLSELECAO_->setText(LBLSELECAO); }

void SIS_FRMBKPSISTEMA::MOSTRAR_BOTOES() {
    tratar("S214007", "MOSTRAR_BOTOES", [&] {
        BtSalvar->hide();
        BTCancel->hide();
        BTSAIR->hide();
        if (LBLPROCESSO == QLatin1String("INICIAR")) BTSAIR->show();
        if (LBLPROCESSO == QLatin1String("INFORMAR")) {
            BTSAIR->show();
            BTCancel->show();
        }
    });
}

void SIS_FRMBKPSISTEMA::MOSTRAR_OBJETOS() {
    MOSTRAR_BOTOES();
    FRAOPCAO->hide();
    LBLAJUDA->hide();
    FRADADOS->hide();
    GRIDDADOS->hide();
    if (LBLPROCESSO == QLatin1String("INICIAR")) {
        FRAOPCAO->show();
        LBLAJUDA->show();
        LBLAJUDA->setText(QStringLiteral("SELECIONE A OPÇÃO DE BACKUP"));
        GRIDDADOS->show();
    } else if (LBLPROCESSO == QLatin1String("INFORMAR")) {
        FRAOPCAO->show();
        LBLAJUDA->show();
        LBLAJUDA->setText(QStringLiteral("SELECIONE A PASTA OU DIRETORIO"));
        FRADADOS->show();
    }
}

void SIS_FRMBKPSISTEMA::aoEscolherOperacao(qint32) {
    tratar("S214013", "CMBSEL_Click", [&] {
        LBLPROCESSO = QStringLiteral("INFORMAR");
        INICIAR_TELA();
    });
}

void SIS_FRMBKPSISTEMA::Drive1_Change() {
    tratar("S214010", "Drive1_Change", [&] { Dir1->setPath(Drive1->Drive()); });
}

void SIS_FRMBKPSISTEMA::Dir1_Change() {
    tratar("S214009", "Dir1_Change", [&] { LBLBACKUP->setText(Dir1->Path()); });
}

void SIS_FRMBKPSISTEMA::BTCancel_Click() {
    tratar("S214012", "BTCancel_Click", [&] {
        LBLPROCESSO = QStringLiteral("INICIAR");
        INICIAR_TELA();
    });
}

void SIS_FRMBKPSISTEMA::BTSAIR_Click() {
    tratar("S214008", "BTSAIR_Click", [&] { descarregar(); });
}

}  // namespace korv
